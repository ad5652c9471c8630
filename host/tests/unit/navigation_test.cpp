/*
 * Tests where the web view may go. chooseNavigation decides, from an address and whether the
 * request would open a new window, to load it in place, open it outside, or refuse it.
 * isOwnPageAddress tells whether an address lies on the page's own origin.
 */
#include "navigation.h"

#include <gtest/gtest.h>

namespace tovrika::host {
namespace {

TEST(ChooseNavigation, KeepsTheWindowOnItsOwnPage) {
  using enum NavigationChoice;
  struct Row {
    int line;
    std::string_view address;
    bool newWindow;
    NavigationChoice choice;
  };
  // The own page and about:blank load in place unless a new window is asked for; http, https and
  // mailto open outside either way; any other scheme, or a host that merely begins with app, is
  // refused.
  const Row rows[] = {
      {__LINE__, "tovrika://app/index.html", false, Load},
      {__LINE__, "tovrika://app/index.html#settings", false, Load},
      {__LINE__, "about:blank", false, Load},
      {__LINE__, "https://example.org/why", false, OpenOutside},
      {__LINE__, "http://example.org/", true, OpenOutside},
      {__LINE__, "mailto:me@example.org", false, OpenOutside},
      {__LINE__, "tovrika://app/index.html", true, Refuse},  // one window only
      {__LINE__, "tovrika://app.evil/index.html", false, Refuse},
      {__LINE__, "file:///etc/passwd", false, Refuse},
      {__LINE__, "javascript:alert(1)", true, Refuse},
      {__LINE__, "blob:tovrika://app/1234", true, Refuse},
      {__LINE__, "data:text/html,<p>x</p>", false, Refuse},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(chooseNavigation(row.address, row.newWindow), row.choice);
  }
}

TEST(IsOwnPageAddress, MatchesTheOriginExactly) {
  EXPECT_TRUE(isOwnPageAddress("tovrika://app/"));
  EXPECT_TRUE(isOwnPageAddress("tovrika://app/index.html?x#y"));
  // The origin must be followed by its slash; without it, with a longer host, or with a user part
  // before the host, the address does not match.
  EXPECT_FALSE(isOwnPageAddress("tovrika://app"));
  EXPECT_FALSE(isOwnPageAddress("tovrika://apple/"));
  EXPECT_FALSE(isOwnPageAddress("tovrika://app@evil/"));
  EXPECT_FALSE(isOwnPageAddress("https://tovrika://app/"));
  EXPECT_FALSE(isOwnPageAddress(""));
}

}  // namespace
}  // namespace tovrika::host
