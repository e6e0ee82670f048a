#pragma once
// A --monkey run: the random player over the running game, from the launch or from the point a
// starting script leads to, the script it leaves behind and the one summary line it ends with.
#include "program/automation/FrameDriver.h"
#include "program/automation/Options.h"
#include "program/automation/Script.h"
#include "program/automation/ScriptRunner.h"

#include <optional>
#include <string>

namespace automation {

/// Where a monkey starts (--monkey-from): the script played before the random steps, as
/// written (it opens the monkey's own script, which then replays the whole run) and read.
struct MonkeyStart {
    std::string text;
    Script script;
};

/// The length of the whole run: the start's waits, then --seconds of random play.
std::optional<double> monkeyRunSeconds(const Options& options, const MonkeyStart& start);

/// Plays the start, then `options.monkeySeed` until the run is over; false when its script
/// file cannot be written, the start stops with an error or the monkey wrote a line it cannot
/// read back.
bool playMonkey(const Options& options, const MonkeyStart& start, FrameDriver& driver, ScriptRunner& runner);

/// The command line that replays a monkey's script with the same screen, settings, host and
/// length (`seconds`: the whole run's).
std::string replayCommand(const Options& options, double seconds, const std::string& scriptPath);

}  // namespace automation
