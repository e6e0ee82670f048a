#include <engine/WholeFile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string failed(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// A short write is no error to the kernel; the next call either goes on or says why it cannot.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string temporaryNameFor(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "." + path + ".part";
    return path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".part";
}

void removeUnfinished(const std::string& path) { ::unlink(temporaryNameFor(path).c_str()); }

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why, Flush flush) {
    // A new file each time: whatever had the name (a temporary of a killed run, or a link that
    // would point the write at another file) is removed, never written through.
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = failed("create");
        return false;
    }
    bool ok = true;
    if (!writeAll(fd, bytes)) {
        why = failed("write");
        ok = false;
    } else if (flush == Flush::ToDisk && ::fsync(fd) != 0) {
        why = failed("flush");
        ok = false;
    }
    // Some file systems only report a failed write when the file is closed.
    if (::close(fd) != 0 && ok) {
        why = failed("close");
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool replaceWholeFile(const std::string& path, std::string_view bytes, std::string& why, Flush flush) {
    const std::string temporary = temporaryNameFor(path);
    if (!writeWholeFile(temporary, bytes, why, flush)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = failed("rename");
        ::unlink(temporary.c_str());
        return false;
    }
    if (flush == Flush::ToDisk) syncFolder(folderOf(path));
    return true;
}

Placing placeUnderNewName(const std::string& from, const std::string& to, std::string& why) {
#ifdef __EMSCRIPTEN__
    // A web page's files are its own memory, changed by its one thread only: nobody can take the
    // name between the look and the rename.
    if (::access(to.c_str(), F_OK) == 0) return Placing::NameTaken;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        why = failed("rename");
        return Placing::Failed;
    }
    return Placing::Placed;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        syncFolder(folderOf(to));
        return Placing::Placed;
    }
    if (errno == EEXIST) return Placing::NameTaken;
    // File systems without the no-replace rename still refuse a link over an existing name.
    if (errno != EINVAL && errno != ENOSYS) {
        why = failed("rename");
        return Placing::Failed;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return Placing::NameTaken;
        why = failed("link");
        return Placing::Failed;
    }
    ::unlink(from.c_str());
    syncFolder(folderOf(to));
    return Placing::Placed;
#endif
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine
