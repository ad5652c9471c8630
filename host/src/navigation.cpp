/*
 * Decides where the web view may navigate, going only by the address text and whether a new window
 * was asked for.
 */
#include "navigation.h"

#include <string>

#include "settings.h"

namespace tovrika::host {

namespace {

bool isOutsideLink(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://") ||
         address.starts_with("mailto:");
}

}  // namespace

bool isOwnPageAddress(std::string_view address) {
  return address.starts_with(kPageOrigin) && address.substr(kPageOrigin.size()).starts_with('/');
}

NavigationChoice chooseNavigation(std::string_view address, bool newWindow) {
  if (isOutsideLink(address)) return NavigationChoice::OpenOutside;
  // Outside links are checked first, so they open outside even from new-window requests.
  if (newWindow) return NavigationChoice::Refuse;
  if (isOwnPageAddress(address) || address == "about:blank" || address == "about:srcdoc") {
    return NavigationChoice::Load;
  }
  return NavigationChoice::Refuse;
}

}  // namespace tovrika::host
