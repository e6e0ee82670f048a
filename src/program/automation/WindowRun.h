#pragma once
// The game in a window, played with the mouse (the desktop host is the caller's, already the
// bridge's port and attached to the director).
#include <engine/Platform.h>

#include <memory>
#include <string>

namespace automation {

/// The title of the window the program opens itself.
inline constexpr const char* kGameWindowTitle = "Moonvale";

/// Opens the game's window, titled kGameWindowTitle with the picture at `iconPath` as its icon,
/// or gives nullptr and why not (one short reason, nothing logged). A missing icon is one log
/// line; the window opens all the same.
std::unique_ptr<engine::View> openGameWindow(engine::Size pixels, const std::string& iconPath,
                                             std::string& whyNot);

/// Launches the game into `window` and runs the window loop; returns the game's exit status.
int runWindow(std::unique_ptr<engine::View> window);

}  // namespace automation
