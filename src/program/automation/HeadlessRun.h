#pragma once
// A run with no display on virtual time: the game launched into a headless view, a script played
// against it, a trace written, shots taken. The host is the caller's: it is already the bridge's
// port, and `afterFrame` gives it its turn after every frame.
#include "program/automation/Options.h"

#include <functional>

namespace automation {

/// Exit status of the run: the game's own when it ended itself, 2 for a script error, else 0.
/// Asset root, writable folder and settings are set up before (prepareEngine).
int runHeadless(const Options& options, std::function<void()> afterFrame);

}  // namespace automation
