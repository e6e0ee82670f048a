#pragma once
// An automation script (docs/automation.md) played on the page's running game: every command is
// carried out at the end of the frame its waits lead to, as the headless runner would between
// frames, so it keeps the script's timing however many frames the browser lets the page step at
// once. The page cannot step frames itself, and its own host answers (`reply` lines are left out).
#include <string>

namespace page {

/// Queues `text` to play from now; gives "" or the script's first error (nothing is queued then).
std::string playScript(const std::string& text);

/// "playing", "" once every command has been carried out, or what went wrong.
std::string scriptState();

/// The names of the `shot` lines reached since the last call, one a line (the page's test takes
/// the screenshots).
std::string shotsReached();

}  // namespace page
