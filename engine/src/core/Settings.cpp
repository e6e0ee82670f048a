#include <engine/Settings.h>
#include <engine/SettingsText.h>
#include <engine/Log.h>
#include <engine/Threading.h>
#include <engine/Trace.h>
#include <engine/WholeFile.h>

#include <jansson.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

using Values = std::map<std::string, SettingsValue>;

std::string fileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// false when the file could not be read (missing or not).
bool readWholeFile(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The first name not taken: "<file>.damaged", then "<file>.damaged.1", ".2" ... so a damaged file
// never replaces one set aside before (each may hold settings someone wants back).
std::string freeDamagedName(const std::string& path) {
    constexpr int kMostCopies = 10000;
    const std::string first = path + ".damaged";
    if (!exists(first)) return first;
    for (int n = 1; n < kMostCopies; ++n) {
        std::string name = first + "." + std::to_string(n);
        if (!exists(name)) return name;
    }
    return {};
}

// true when the file was moved out of the way.
bool setAside(const std::string& path, std::size_t kept) {
    const std::string damaged = freeDamagedName(path);
    const std::string what = kept == 0 ? std::string("using defaults")
                                       : "keeping " + std::to_string(kept) + (kept == 1 ? " setting" : " settings") +
                                             " read before the damage";
    if (damaged.empty()) {
        logLine("settings", "%s is damaged and every name to set it aside is taken; %s", fileName(path).c_str(),
                what.c_str());
        return false;
    }
    if (std::rename(path.c_str(), damaged.c_str()) != 0) {
        logLine("settings", "%s is damaged and could not be set aside (%s); %s", fileName(path).c_str(),
                std::strerror(errno), what.c_str());
        return false;
    }
    logLine("settings", "%s is damaged, set aside as %s; %s", fileName(path).c_str(), fileName(damaged).c_str(),
            what.c_str());
    return true;
}

struct LoadedFile {
    Values values;
    bool storeNow = false;  // the file was set aside, and what was saved from it must be stored again
};

LoadedFile loadFile(const std::string& path) {
    LoadedFile loaded;
    std::string text;
    if (!readWholeFile(path, text)) {
        if (errno != ENOENT)
            logLine("settings", "cannot read %s (%s); using defaults", fileName(path).c_str(),
                    std::strerror(errno));
        return loaded;
    }
    SettingsText read = readSettingsText(text, fileName(path));
    loaded.values = std::move(read.values);
    if (!read.whole) loaded.storeNow = setAside(path, loaded.values.size()) && !loaded.values.empty();
    return loaded;
}

std::string toJson(const Values& values) {
    json_t* root = json_object();
    for (const auto& [key, value] : values) {
        json_t* v = nullptr;
        if (const bool* b = std::get_if<bool>(&value)) v = json_boolean(*b);
        else if (const int* i = std::get_if<int>(&value)) v = json_integer(*i);
        else if (const std::string* s = std::get_if<std::string>(&value)) v = json_stringn(s->data(), s->size());
        // Keys and texts were made valid UTF-8 on the way in, so nothing is refused here.
        if (v) json_object_setn_new(root, key.data(), key.size(), v);
    }
    char* dumped = json_dumps(root, JSON_INDENT(2) | JSON_PRESERVE_ORDER);
    json_decref(root);
    std::string text = dumped ? dumped : "{}";
    std::free(dumped);
    return text + "\n";
}

const char* typeName(const std::variant<bool, int, std::string>& v) {
    static const char* const names[] = {"bool", "int", "string"};
    return names[v.index()];
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::~Settings() { close(); }

void Settings::open(const std::string& filePath) {
    close();
    if (filePath.empty()) {
        logLine("settings", "no file given; keeping the values in memory only");
        return;
    }
    // A temporary file left by a store that was cut short never became the settings; drop it.
    // (Earlier versions of the game named theirs ".tmp"; the store's own is written over anyway.)
    ::unlink((filePath + ".tmp").c_str());
    removeUnfinished(filePath);
    LoadedFile loaded = loadFile(filePath);
    {
        std::lock_guard lock(mutex_);
        values_ = std::move(loaded.values);
        path_ = filePath;
        stored_ = 0;
        // The writer stores at once what was saved from a file set aside, so it lasts even when
        // the game writes nothing.
        generation_ = loaded.storeNow ? 1 : 0;
        stopping_ = false;
        failing_ = false;
        running_ = true;
    }
    if constexpr (!kHasThreads) {
        storeOnThisThread();
        return;
    }
    writer_ = std::thread(&Settings::writerLoop, this);
}

void Settings::storeOnThisThread() {
    std::unique_lock lock(mutex_);
    if (!running_ || generation_ == stored_) return;
    const std::uint64_t generation = generation_;
    const Values snapshot = values_;
    lock.unlock();
    const bool ok = storeFile(snapshot);
    lock.lock();
    stored_ = generation;
    failing_ = !ok;
    const auto hook = storedHook_;
    lock.unlock();
    if (ok && hook) hook();
}

void Settings::setStoredHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    storedHook_ = std::move(hook);
}

void Settings::close() {
    if constexpr (!kHasThreads) {
        std::lock_guard lock(mutex_);
        running_ = false;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (!writer_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

bool Settings::readBool(const std::string& key, bool fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : fallback;
}

int Settings::readInt(const std::string& key, int fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

std::string Settings::readString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

bool Settings::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void Settings::writeBool(const std::string& key, bool value) { write(key, value); }
void Settings::writeInt(const std::string& key, int value) { write(key, value); }
void Settings::writeString(const std::string& key, const std::string& value) { write(key, value); }

void Settings::write(const std::string& givenKey, Value v) {
    // jansson cannot read a NUL inside a key back, so such a key would break the file.
    if (givenKey.find('\0') != std::string::npos) {
        logLine("settings", "key \"%s\" holds a NUL byte; not stored", givenKey.c_str());
        return;
    }
    std::string key = trace::validUtf8(givenKey);
    if (key != givenKey) logLine("settings", "key \"%s\" is not valid UTF-8; stored with U+FFFD", key.c_str());
    if (std::string* s = std::get_if<std::string>(&v)) {
        std::string text = trace::validUtf8(*s);
        if (text != *s) {
            logLine("settings", "text of \"%s\" is not valid UTF-8; stored with U+FFFD", key.c_str());
            *s = std::move(text);
        }
    }

    trace::Event event("set");
    event.text("key", key).text("type", typeName(v));
    if (const bool* b = std::get_if<bool>(&v)) event.flag("value", *b);
    else if (const int* i = std::get_if<int>(&v)) event.integer("value", *i);
    else event.text("value", std::get<std::string>(v));

    {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        bool changed = it == values_.end() || it->second != v;
        if (changed) values_[key] = std::move(v);
        // After a failed store the file lags behind memory even when this value is unchanged.
        if (running_ && (changed || failing_)) {
            ++generation_;
            wake_.notify_one();
        }
    }
    event.emit();
    if constexpr (!kHasThreads) storeOnThisThread();
}

void Settings::sync() {
    std::unique_lock lock(mutex_);
    std::uint64_t target = generation_;
    flushed_.wait(lock, [&] { return stored_ >= target || !running_; });
}

void Settings::clearMemory() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

void Settings::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != stored_; });
        if (generation_ == stored_) {
            // Stopping with nothing left: later writes stay in memory, and nobody waits for them.
            running_ = false;
            flushed_.notify_all();
            return;
        }
        // Everything written up to `generation` is in the snapshot; writes that arrive while the
        // file is stored are taken together by the next round.
        std::uint64_t generation = generation_;
        Values snapshot = values_;
        const auto hook = storedHook_;
        lock.unlock();
        bool ok = storeFile(snapshot);
        // Before `sync` returns, so that what it waited for has gone wherever the hook takes it.
        if (ok && hook) hook();
        lock.lock();
        // A failed store still ends the wait of `sync`: the values are safe in memory and the
        // next write tries again.
        stored_ = generation;
        failing_ = !ok;
        flushed_.notify_all();
    }
}

bool Settings::storeFile(const std::map<std::string, Value>& snapshot) {
    std::string why;
    if (replaceWholeFile(path_, toJson(snapshot), why)) {
        if (failing_) logLine("settings", "%s stored again", fileName(path_).c_str());
        return true;
    }
    if (!failing_)
        logLine("settings", "cannot store %s (%s); keeping the values in memory", fileName(path_).c_str(),
                why.c_str());
    return false;
}

}  // namespace engine
