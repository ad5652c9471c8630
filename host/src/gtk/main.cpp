/*
 * Starts the desktop program with the embedded page assets and default options.
 */
#include "assets/asset_table.h"
#include "gtk/app.h"

int main(int argc, char** argv) {
  return tovrika::host::runDesktopApp(argc, argv, tovrika::host::embeddedAssets());
}
