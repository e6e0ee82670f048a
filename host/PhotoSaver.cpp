#include "PhotoSaver.h"

#include <engine/Log.h>
#include <engine/PngCheck.h>
#include <engine/WholeFile.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace host {
namespace {

// Far more photos in one second than anyone takes; past it something else is wrong.
constexpr int kMaxAttempts = 1000;
// Each copy is written whole under (the hidden temporary of) this name before it takes its own.
constexpr const char* kCopyName = "Moonvale-photo.png";

std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

std::string userPicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    const std::string home = envOr("HOME", "");
    if (home.empty()) return {};
    const std::string config = envOr("XDG_CONFIG_HOME", home + "/.config");
    std::string fromFile = picturesFromUserDirs(config + "/user-dirs.dirs", home);
    return fromFile.empty() ? home + "/Pictures" : fromFile;
}

std::string photoFileName(const std::tm& when, int attempt) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    std::string name = std::string("Moonvale-") + stamp;
    if (attempt > 0) name += "-" + std::to_string(attempt);
    return name + ".png";
}

PhotoSaver::PhotoSaver(std::string picturesFolder, std::function<std::time_t()> now)
    : folder_(std::move(picturesFolder)), now_(std::move(now)) {}

void PhotoSaver::clearUnfinished() const {
    const std::string folder = folder_.empty() ? userPicturesFolder() : folder_;
    if (!folder.empty()) engine::removeUnfinished((fs::path(folder) / kCopyName).string());
}

std::optional<std::string> PhotoSaver::save(const std::string& writableFolder) const {
    const fs::path source = fs::path(writableFolder) / kCaptureFileName;
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        engine::logLine("host", "no photo to save: %s is missing", source.c_str());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    // The game replaces its capture in one step, so a cut file here was damaged some other way.
    if (const std::string problem = engine::pngProblem(bytes); !problem.empty()) {
        engine::logLine("host", "photo not saved: %s is not a whole PNG (%s)", source.c_str(), problem.c_str());
        return std::nullopt;
    }

    const std::string folder = folder_.empty() ? userPicturesFolder() : folder_;
    if (folder.empty()) {
        engine::logLine("host", "photo not saved: no pictures folder (HOME is not set)");
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        engine::logLine("host", "photo not saved: cannot make %s (%s)", folder.c_str(),
                        ec.message().c_str());
        return std::nullopt;
    }

    // The copy is whole before it gets a photo's name, so a kill or a full disk leaves no cut
    // picture in the folder: at most this one hidden temporary, which the next save reuses.
    const std::string temporary = engine::temporaryNameFor((fs::path(folder) / kCopyName).string());
    std::string why;
    if (!engine::writeWholeFile(temporary, bytes, why)) {
        engine::logLine("host", "photo not saved: writing into %s failed (%s)", folder.c_str(), why.c_str());
        return std::nullopt;
    }
    const std::time_t now = now_();
    std::tm when{};
    localtime_r(&now, &when);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const fs::path target = fs::path(folder) / photoFileName(when, attempt);
        // Taking the name and keeping what holds it are one step, so a photo saved by someone
        // else at the same moment is never overwritten.
        switch (engine::placeUnderNewName(temporary, target.string(), why)) {
        case engine::Placing::Placed:
            engine::logLine("host", "photo saved to %s", target.c_str());
            return target.string();
        case engine::Placing::NameTaken:
            continue;
        case engine::Placing::Failed:
            fs::remove(temporary, ec);
            engine::logLine("host", "photo not saved: cannot create %s (%s)", target.c_str(), why.c_str());
            return std::nullopt;
        }
    }
    fs::remove(temporary, ec);
    engine::logLine("host", "photo not saved: every name for this second is taken in %s",
                    folder.c_str());
    return std::nullopt;
}

}  // namespace host
