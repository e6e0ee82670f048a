#pragma once
// The program's command line. Without --headless the game opens a window; with it the game runs
// on virtual time with no display (tests, demos, checks). docs/automation.md explains each flag.
#include <engine/Geometry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace automation {

enum class HostChoice { Script, Auto };

struct Options {
    bool headless = false;
    /// --demo: headless, the automatic host and the demo script of the source tree.
    bool demo = false;
    std::optional<double> seconds;
    engine::Size size{960, 640};
    bool sizeGiven = false;
    std::string writable;   // "" = the default for the mode
    std::string assets;     // "" = the folder "assets" beside the executable
    std::string script;
    std::string trace;
    std::string shots;
    std::string frames;     // --frames FILE: every frame as raw RGB (headless)
    std::string pictures;   // "" = the user's pictures folder
    std::string settings;   // --settings FILE: the saved settings a headless run starts from
    HostChoice host = HostChoice::Script;
    bool hostGiven = false;
    bool help = false;
    /// --monkey SEED: a random player instead of a script (headless, the automatic host and
    /// 120 s unless told otherwise); --monkey-script FILE keeps what it played as a script, and
    /// --monkey-from FILE plays a script before the random steps, which then last --seconds.
    std::optional<std::uint32_t> monkeySeed;
    std::string monkeyScript;
    std::string monkeyFrom;
};

inline constexpr double kDefaultMonkeySeconds = 120;

struct OptionsResult {
    Options options;
    std::string error;  // "" when the command line was good
};

OptionsResult parseOptions(const std::vector<std::string>& args);

/// "" when `path` is a file the program can read as its script, else what is wrong with it (a bad
/// command line: a folder, a missing or unreadable file).
std::string checkScriptFile(const std::string& path);
/// The same for the file another flag names (--monkey-from, --settings).
std::string checkInputFile(const std::string& flag, const std::string& path);

/// The usage text printed for --help and after a bad flag.
std::string usage();

}  // namespace automation
