#include "program/automation/MonkeyRun.h"

#include "program/automation/Monkey.h"

#include <engine/Log.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace automation {

std::string replayCommand(const Options& options, const std::string& scriptPath) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.seconds.value_or(kDefaultMonkeySeconds));
    std::string line = "moonvale --headless --host ";
    line += options.host == HostChoice::Auto ? "auto" : "script";
    line += " --seconds ";
    line += seconds;
    if (options.sizeGiven)
        line += " --size " + std::to_string(static_cast<int>(options.size.width)) + "x" +
                std::to_string(static_cast<int>(options.size.height));
    return line + " --script " + scriptPath;
}

bool playMonkey(const Options& options, FrameDriver& driver, ScriptRunner& runner) {
    std::FILE* script = nullptr;
    if (!options.monkeyScript.empty()) {
        script = std::fopen(options.monkeyScript.c_str(), "w");
        if (!script) {
            engine::logLine("monkey", "cannot write the script %s (%s)", options.monkeyScript.c_str(),
                            std::strerror(errno));
            return false;
        }
        std::fprintf(script, "# monkey seed %u; replay: %s\n", *options.monkeySeed,
                     replayCommand(options, options.monkeyScript).c_str());
        std::fflush(script);
    }

    const MonkeyReport report = Monkey(*options.monkeySeed, driver, runner, script).run();
    if (script) std::fclose(script);

    std::string scenes;
    for (const std::string& scene : report.scenes) scenes += " " + scene;
    std::fprintf(stderr, "monkey: seed %u, %llu commands, %llu touch events, %llu frames, scenes:%s\n",
                 *options.monkeySeed, static_cast<unsigned long long>(report.commands),
                 static_cast<unsigned long long>(report.touchEvents),
                 static_cast<unsigned long long>(driver.framesStepped()), scenes.c_str());
    return !report.scriptBroken;
}

}  // namespace automation
