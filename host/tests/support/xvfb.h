#pragma once

namespace tovrika::host::testing {

// Gives this process a display: a private Xvfb server, started once and stopped at exit,
// whatever display the surroundings have. The window tests never touch the person's screen.
void useOwnDisplay();

}  // namespace tovrika::host::testing
