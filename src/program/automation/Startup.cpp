/*
 * Prepares the surroundings of a run before the game starts: where assets and the demo script are
 * found, a folder the game can write to, and the settings file in it. The default paths are worked
 * out from the executable's place, not from the working directory. prepareEngine then ties the
 * chosen folders to the engine, and TemporaryFolder provides a folder that lasts as long as the
 * object.
 */
#include "program/automation/Startup.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Settings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace automation {
namespace {

constexpr const char* kSettingsFile = "settings.json";

}  // namespace

std::string executableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder stands in.
    return ec ? std::string(".") : self.parent_path().string();
}

std::string defaultAssetFolder() { return executableFolder() + "/assets"; }

std::string defaultDemoScript() {
    // The build folder sits in the source tree (build/, build-*/), so the script is one up.
    const fs::path script = fs::path(executableFolder()).parent_path() / "scripts" / "demo.txt";
    std::error_code ec;
    return fs::is_regular_file(script, ec) ? script.string() : std::string();
}

// An empty result means the folder can be used. A missing one is created, parents included.
std::string writableFolderProblem(const std::string& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return "the writable folder " + folder + " is not a folder";
    fs::create_directories(folder, ec);
    if (ec) return "the writable folder " + folder + " cannot be made (" + ec.message() + ")";
    // Making files in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "the writable folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
    return {};
}

void prepareEngine(const std::string& assets, const std::string& writable) {
    auto& files = engine::Files::instance();
    files.setAssetRoot(assets);
    std::error_code ec;
    if (!fs::is_directory(assets, ec))
        engine::logLine("automation", "the asset folder %s is missing; the game will miss every picture",
                        assets.c_str());
    files.setWritablePath(writable);
    // The writable path must be set before this line reads it back. The name is appended without a
    // separator, so the path has to end in a slash.
    engine::Settings::instance().open(files.writablePath() + kSettingsFile);
    // The game's writes are on disk before the next frame, so a kill between frames loses none.
    engine::Director::instance().addFrameEndHook([] { engine::Settings::instance().sync(); });
}

// The target folder must already exist, since copy_file makes none. A settings file already there
// is replaced.
bool startFromSettings(const std::string& file, const std::string& folder) {
    std::error_code ec;
    fs::copy_file(file, fs::path(folder) / kSettingsFile, fs::copy_options::overwrite_existing, ec);
    if (ec)
        engine::logLine("automation", "cannot start from the settings %s (%s)", file.c_str(), ec.message().c_str());
    return !ec;
}

TemporaryFolder::TemporaryFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "moonvale-run-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real name afterwards. On failure
    // path_ stays empty.
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
    else
        engine::logLine("automation", "cannot make a folder for the run in %s (%s)", base.c_str(),
                        std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    // An empty path means no folder was made, so there is nothing to remove.
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace automation
