/*
 * Turns asset names into paths of existing files and looks after the folder for written data.
 * resolve tries the asset root first and then the search folders in the order they were added, and
 * readText builds on it. The writable folder plays no part in that search; it is created when set
 * or asked for and is handed out with a trailing slash.
 */
#include <engine/Files.h>
#include <engine/Log.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, and whatever exists and is not a directory counts as a file.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string withTrailingSlash(std::string dir) {
    // An empty dir would turn into the root folder "/", so setWritablePath tests for empty first.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string fallbackWritablePath() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    // Running in /work gives /work/writable/; if the working directory cannot be read, the result
    // is ./writable/.
    return withTrailingSlash(ec ? std::string(".") : cwd.string()) + "writable/";
}

// Logs once per folder: writablePath is asked for often and a read-only disk stays read-only.
void ensureFolder(const std::string& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return;
    std::filesystem::create_directories(dir, ec);
    if (!ec) return;
    static std::mutex mutex;
    static std::string lastReported;
    std::lock_guard lock(mutex);
    if (lastReported == dir) return;
    lastReported = dir;
    logLine("files", "cannot create the writable folder %s (%s)", dir.c_str(), ec.message().c_str());
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setAssetRoot(const std::string& dir) { root_ = dir; }

void Files::addSearchPath(const std::string& folder) {
    // Compared as plain text: a repeated folder keeps its first place, but hd and hd/ count as
    // two.
    if (std::find(search_.begin(), search_.end(), folder) == search_.end()) search_.push_back(folder);
}

void Files::clearSearchPaths() { search_.clear(); }

std::string Files::resolve(const std::string& name) const {
    if (name.empty()) return "";
    // An absolute name is taken as it stands or not found at all; the root and search folders are
    // not tried.
    if (isAbsolute(name)) return isFile(name) ? name : "";
    std::string candidate = joinPath(root_, name);
    if (isFile(candidate)) return candidate;
    for (const std::string& folder : search_) {
        // With root assets and folder hd, a.png becomes assets/hd/a.png. An absolute folder is
        // used without the root.
        candidate = joinPath(isAbsolute(folder) ? folder : joinPath(root_, folder), name);
        if (isFile(candidate)) return candidate;
    }
    return "";
}

std::string Files::readText(const std::string& name) const {
    std::string path = resolve(name);
    // A missing file and an empty one both read as an empty string; callers who care must ask
    // resolve.
    if (path.empty()) return "";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Files::writablePath() const {
    std::string dir = writable_.empty() ? fallbackWritablePath() : writable_;
    // The path is returned even when the folder could not be created, so callers must still check
    // their writes.
    ensureFolder(dir);
    return dir;
}

void Files::setWritablePath(const std::string& dir) {
    // Absolute, so a file written there (a photo) reads back as a path and not as an asset name.
    std::error_code ec;
    const std::string absolute = dir.empty() ? dir : std::filesystem::absolute(dir, ec).string();
    // An empty dir clears the setting, and writablePath goes back to its fallback.
    writable_ = absolute.empty() ? std::string() : withTrailingSlash(ec ? dir : absolute);
    if (!writable_.empty()) ensureFolder(writable_);
}

}  // namespace engine
