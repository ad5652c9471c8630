// The window tests' entry point: a private display and GTK, once, before any test runs.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "support/xvfb.h"

namespace {

class DisplayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    tovrika::host::testing::useOwnDisplay();
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "GTK found no display";
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);  // gtest owns it
  return RUN_ALL_TESTS();
}
