#pragma once
// A --monkey run: the random player over the running game, the script it leaves behind and the
// one summary line it ends with.
#include "program/automation/FrameDriver.h"
#include "program/automation/Options.h"
#include "program/automation/ScriptRunner.h"

namespace automation {

/// Plays `options.monkeySeed` until the run is over; false when its script file cannot be
/// written or it wrote a line it cannot read back.
bool playMonkey(const Options& options, FrameDriver& driver, ScriptRunner& runner);

/// The command line that replays a monkey's script with the same screen and host.
std::string replayCommand(const Options& options, const std::string& scriptPath);

}  // namespace automation
