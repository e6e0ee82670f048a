#pragma once
// The game in a window, played with the mouse (the desktop host is the caller's, already the
// bridge's port and attached to the director).
#include <engine/Platform.h>

#include <memory>
#include <string>

namespace automation {

/// Opens the game's window, or gives nullptr and why not (one short reason, nothing logged).
std::unique_ptr<engine::View> openGameWindow(engine::Size pixels, std::string& whyNot);

/// Launches the game into `window` and runs the window loop; returns the game's exit status.
int runWindow(std::unique_ptr<engine::View> window);

}  // namespace automation
