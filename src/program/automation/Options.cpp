/*
 * Turns the argument list into an Options value plus an error text that is empty on success.
 * parseOptions reads the flags left to right and stops at the first bad one, then checks
 * combinations and fills in what --monkey and --demo imply. Those later steps see the whole
 * command line, so the order of the flags does not matter to them. Whether a named file can be
 * read is left to the separate check functions.
 */
#include "program/automation/Options.h"

#include "program/automation/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace automation {
namespace {

// Splits at the first "x" and requires both sides to be whole numbers in range: "960x640" gives
// 960 and 640, while "960x640x2" fails because "640x2" is not a number.
bool parseSize(const std::string& text, engine::Size& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseScreenSide(text.substr(0, x), w) || !parseScreenSide(text.substr(x + 1), h)) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

std::string checkInputFile(const std::string& flag, const std::string& path) {
    std::error_code ec;
    // Folders are tested first because on some systems opening one for reading succeeds. With the
    // error code overload a missing path gives false instead of throwing, and the open below then
    // reports it.
    if (std::filesystem::is_directory(path, ec))
        return flag + " names the folder \"" + path + "\", not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return flag + " cannot read \"" + path + "\" (" + std::strerror(errno) + ")";
    return {};
}

std::string checkScriptFile(const std::string& path) { return checkInputFile("--script", path); }

std::string usage() {
    return "usage: moonvale [--headless] [--demo] [--seconds S] [--size WxH] [--writable DIR]\n"
           "                [--assets DIR] [--script FILE] [--trace FILE] [--shots DIR]\n"
           "                [--host auto|script] [--pictures DIR] [--frames FILE] [--settings FILE]\n"
           "                [--monkey SEED [--monkey-script FILE] [--monkey-from FILE]]\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument as the current flag's value and moves i past it, so the loop
        // does not read it as a flag. Empty values are refused, which lets an empty string in
        // Options stand for a flag that was not given. On failure the error is already set and the
        // caller only has to leave the loop.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--demo") {
            o.demo = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--seconds") {
            if (!value(text)) break;
            double s = 0;
            if (!parseSeconds(text, s)) {
                result.error = "--seconds wants a number of seconds from 0 to " + secondsBound() +
                               ", not \"" + text + "\"";
                break;
            }
            o.seconds = s;
        } else if (flag == "--size") {
            if (!value(text)) break;
            if (!parseSize(text, o.size)) {
                result.error = "--size wants WxH in pixels (64 to 8192 each), not \"" + text + "\"";
                break;
            }
            o.sizeGiven = true;
        } else if (flag == "--host") {
            if (!value(text)) break;
            if (text == "auto") o.host = HostChoice::Auto;
            else if (text == "script") o.host = HostChoice::Script;
            else {
                result.error = "--host wants auto or script, not \"" + text + "\"";
                break;
            }
            // Recorded apart from the value, since Script is also the default: --monkey and --demo
            // switch the host to Auto only when none was asked for.
            o.hostGiven = true;
        } else if (flag == "--writable") {
            if (!value(o.writable)) break;
        } else if (flag == "--assets") {
            if (!value(o.assets)) break;
        } else if (flag == "--script") {
            if (!value(o.script)) break;
        } else if (flag == "--trace") {
            if (!value(o.trace)) break;
        } else if (flag == "--shots") {
            if (!value(o.shots)) break;
        } else if (flag == "--frames") {
            if (!value(o.frames)) break;
        } else if (flag == "--pictures") {
            if (!value(o.pictures)) break;
        } else if (flag == "--monkey") {
            if (!value(text)) break;
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // Both tests are needed: 4294967296 sets ec for being out of range, while "12a" parses
            // as 12 and is caught because end stops at the "a".
            if (ec != std::errc() || end != text.data() + text.size()) {
                result.error = "--monkey wants a seed from 0 to 4294967295, not \"" + text + "\"";
                break;
            }
            o.monkeySeed = seed;
        } else if (flag == "--monkey-script") {
            if (!value(o.monkeyScript)) break;
        } else if (flag == "--monkey-from") {
            if (!value(o.monkeyFrom)) break;
        } else if (flag == "--settings") {
            if (!value(o.settings)) break;
        } else {
            result.error = "unknown flag \"" + flag + "\"";
            break;
        }
    }
    // Checked after the loop so that --monkey may come after the flags that depend on it. Testing
    // that error is still empty keeps the first message from being overwritten.
    if (!o.monkeyScript.empty() && !o.monkeySeed && result.error.empty())
        result.error = "--monkey-script goes with --monkey SEED";
    if (!o.monkeyFrom.empty() && !o.monkeySeed && result.error.empty())
        result.error = "--monkey-from goes with --monkey SEED";
    // "--monkey 7" alone thus becomes a headless run with the automatic host and 120 seconds,
    // while an explicit --host or --seconds is kept. Setting the seconds here also means a monkey
    // run that parsed well has a length to add the start's waits to.
    if (o.monkeySeed && result.error.empty()) {
        if (!o.script.empty() || o.demo) result.error = "--monkey plays by itself: leave out --script and --demo";
        o.headless = true;
        if (!o.hostGiven) o.host = HostChoice::Auto;
        if (!o.seconds) o.seconds = kDefaultMonkeySeconds;
    }
    // Must come before the settings check, which reads headless: that is how --settings is
    // accepted with --demo when --headless is not spelled out.
    if (o.demo) {
        o.headless = true;
        if (!o.hostGiven) o.host = HostChoice::Auto;
    }
    // Starting from a file of settings replaces the folder's own: only a run's fresh folder may
    // be given one, never the player's or one named by --writable.
    if (!o.settings.empty() && result.error.empty()) {
        if (!o.writable.empty()) result.error = "--settings starts the run's own folder from FILE: leave out --writable";
        else if (!o.headless) result.error = "--settings goes with a headless run (--headless, --demo or --monkey)";
    }
    return result;
}

}  // namespace automation
