#pragma once
// The persistent key-value store: bools, ints and texts in one flat namespace, read with a default.
// Safe to use from any thread. Every write is handed to a writer thread (where the program has no
// threads, engine/Threading.h, it is stored at once instead) that stores the whole
// map (temporary file, flush, rename over the old file), so a kill at any moment leaves the old
// or the new file, never a broken one; `sync` (run by the director at the end of every frame)
// waits until the writes made so far are on disk.
//
// The file is one JSON object (see docs/formats.md, "Settings file"), read by readSettingsText
// (engine/SettingsText.h): a member that does not read well is left out with a log line naming its
// key, and the others stay. A file that is not whole (not one object, cut short, garbage) is set
// aside with one log line as `<file>.damaged`, or `<file>.damaged.1`, `.2` ... when that name is
// taken, so no copy set aside replaces another; what was read before the damage is kept and stored
// again at once.
// `open` replaces the values in memory with the file's. A read whose key holds another type gets
// the fallback. If the file cannot be written (disk full, folder gone) the values stay in memory,
// one line is logged per failing streak, and the next write tries again. Every write is traced:
//   {"ev":"set","key":"isMusicOn","type":"bool"|"int"|"string","value":true}
// Keys and texts are stored as UTF-8: invalid bytes become U+FFFD (logged); a key holding a NUL
// byte cannot be stored and the write is dropped with a log line. `open` and `close` belong to the
// main thread; reads, writes and `sync` may come from any thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

namespace engine {

class Settings {
public:
    static Settings& instance();
    /// Loads `filePath` (created on the first write) and starts the writer; closes any earlier
    /// file first, syncing it.
    void open(const std::string& filePath);
    /// Syncs and stops the writer (the store then only keeps values in memory).
    void close();
    const std::string& path() const { return path_; }

    bool readBool(const std::string& key, bool fallback = false) const;
    int readInt(const std::string& key, int fallback = 0) const;
    std::string readString(const std::string& key, const std::string& fallback = {}) const;
    void writeBool(const std::string& key, bool value);
    void writeInt(const std::string& key, int value);
    void writeString(const std::string& key, const std::string& value);
    bool contains(const std::string& key) const;

    /// Blocks until every write made before the call is durable.
    void sync();
    /// Called after each store that reached the file, on the thread that stored it and before
    /// `sync` returns (where there are no threads, a web page, every write is stored at once on
    /// the writing thread): a page copies its folder to the browser's storage then.
    void setStoredHook(std::function<void()> hook);
    /// Forgets every value in memory (tests; the file is untouched).
    void clearMemory();

    ~Settings();

private:
    Settings() = default;
    using Value = std::variant<bool, int, std::string>;
    void write(const std::string& key, Value v);
    void writerLoop();
    void storeOnThisThread();
    bool storeFile(const std::map<std::string, Value>& snapshot);

    mutable std::mutex mutex_;
    std::condition_variable wake_, flushed_;
    std::map<std::string, Value> values_;
    std::string path_;
    std::thread writer_;
    std::function<void()> storedHook_;
    std::uint64_t generation_ = 0, stored_ = 0;
    bool stopping_ = false;
    bool running_ = false;  // the writer runs (guarded by mutex_, unlike writer_ itself)
    bool failing_ = false;  // the last store failed
};

}  // namespace engine
