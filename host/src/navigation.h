#pragma once

#include <string_view>

namespace tovrika::host {

// True for addresses of the program's own page (tovrika://app/...).
bool isOwnPageAddress(std::string_view address);

enum class NavigationChoice {
  Load,         // let the web view go there
  OpenOutside,  // hand the link to the person's browser or mail program instead
  Refuse,
};

// Where the web view may go. The window only ever shows the program's own page (and blank
// frames inside it); web and mail links leave for the desktop's own programs, and nothing
// opens a second window.
NavigationChoice chooseNavigation(std::string_view address, bool newWindow);

}  // namespace tovrika::host
