#pragma once
// Small helpers the settings-module tests share: a scratch folder and sinks that keep what the
// log and the trace received.
#include <engine/Log.h>
#include <engine/Trace.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace moonvale::test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "moonvale-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Keeps every log line while alive (the log calls its sink under its own lock).
class LogCapture {
public:
    LogCapture() { engine::setLogSink([this](const std::string& line) { lines.push_back(line); }); }
    ~LogCapture() { engine::setLogSink(nullptr); }
    std::vector<std::string> lines;
};

/// Keeps every trace line while alive; "t" follows `now`.
class TraceCapture {
public:
    TraceCapture() {
        engine::trace::setClock([this] { return now; });
        engine::trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() {
        engine::trace::setSink(nullptr);
        engine::trace::setClock(nullptr);
    }
    double now = 0;
    std::vector<std::string> lines;
};

}  // namespace moonvale::test
