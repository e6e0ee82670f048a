#pragma once
// Small helpers of the host tests: a scratch folder and the log lines a piece of code prints.
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace hosttest {

/// A fresh folder under the test's temporary folder, removed afterwards. The process id keeps two
/// runs of the suite at once (two checkouts on one machine) out of each other's folders.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("moonvale-") + (info ? info->test_suite_name() : "suite") +
                           "-" + (info ? info->name() : "test") + "-" + std::to_string(getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The bytes of a real picture the asset build made; the test fails when it is not built.
inline std::string builtPngBytes(const std::string& name = "particles/heart.png") {
    const std::string path = std::string(MOONVALE_BUILD_DIR) + "/assets/" + name;
    std::string bytes = readFile(path);
    if (bytes.size() < 64) ADD_FAILURE() << "no built picture at " << path;
    return bytes;
}

}  // namespace hosttest
