/*
 * Plays a random session on top of an optional starting script and leaves behind a file that can
 * replay both. playMonkey writes the replay header and the start's text to that file, plays the
 * start through the runner, then hands the same driver, runner and open file to Monkey, so the
 * random steps carry on from the state the start reached. The header's length and command line
 * come from the two helpers above it, and the closing summary goes to stderr.
 */
#include "program/automation/MonkeyRun.h"

#include "program/automation/Monkey.h"
#include "program/automation/Numbers.h"

#include <engine/Log.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace automation {

// Stays empty without --seconds, leaving the default to the caller. If playingSeconds gives 5 for
// the start, --seconds 60 yields 65.
std::optional<double> monkeyRunSeconds(const Options& options, const MonkeyStart& start) {
    if (!options.seconds) return std::nullopt;
    return *options.seconds + playingSeconds(start.script.commands);
}

std::string replayCommand(const Options& options, double seconds, const std::string& scriptPath) {
    std::string line = "moonvale --headless --host ";
    line += options.host == HostChoice::Auto ? "auto" : "script";
    line += " --seconds " + writeSeconds(seconds);
    if (options.sizeGiven)
        line += " --size " + std::to_string(static_cast<int>(options.size.width)) + "x" +
                std::to_string(static_cast<int>(options.size.height));
    if (!options.settings.empty()) line += " --settings " + options.settings;
    return line + " --script " + scriptPath;
}

bool playMonkey(const Options& options, const MonkeyStart& start, FrameDriver& driver, ScriptRunner& runner) {
    std::FILE* script = nullptr;
    if (!options.monkeyScript.empty()) {
        script = std::fopen(options.monkeyScript.c_str(), "w");
        if (!script) {
            engine::logLine("monkey", "cannot write the script %s (%s)", options.monkeyScript.c_str(),
                            std::strerror(errno));
            return false;
        }
        const double seconds = monkeyRunSeconds(options, start).value_or(kDefaultMonkeySeconds);
        std::fprintf(script, "# monkey seed %u; replay: %s\n", *options.monkeySeed,
                     replayCommand(options, seconds, options.monkeyScript).c_str());
        // The start goes in as written, before it is played. A missing final newline is added so
        // that the marker comment does not run on from the last command.
        if (!start.text.empty()) {
            std::fprintf(script, "# from %s\n%s", options.monkeyFrom.c_str(), start.text.c_str());
            if (start.text.back() != '\n') std::fputc('\n', script);
            std::fputs("# the random steps\n", script);
        }
        // Flushed before the start plays, so a crash during it still leaves the header and the
        // start on disk.
        std::fflush(script);
    }

    // A returned error means the start stopped early; the random steps are then skipped, and the
    // file must be closed on this path too.
    if (auto error = runner.run(start.script.commands)) {
        // The start's own line numbers: it is the file someone wrote.
        std::fprintf(stderr, "%s (in %s)\n", describe(*error).c_str(), options.monkeyFrom.c_str());
        if (script) std::fclose(script);
        return false;
    }
    const MonkeyReport report = Monkey(*options.monkeySeed, driver, runner, script).run();
    if (script) std::fclose(script);

    std::string scenes;
    for (const SceneShare& scene : report.scenes) scenes += " " + scene.name + ":" + std::to_string(scene.commands);
    std::fprintf(stderr, "monkey: seed %u, %llu commands, %llu touch events, %llu frames, scenes:%s\n",
                 *options.monkeySeed, static_cast<unsigned long long>(report.commands),
                 static_cast<unsigned long long>(report.touchEvents),
                 static_cast<unsigned long long>(driver.framesStepped()), scenes.c_str());
    return !report.scriptBroken;
}

}  // namespace automation
