#pragma once
// Small helpers of the host tests: a scratch folder and the log lines a piece of code prints.
#include <engine/Log.h>
#include <platform/PngWriter.h>

#include <gtest/gtest.h>

#include <cstdint>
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
        std::string name = std::string("moonvale-") + std::to_string(::getpid()) + "-" +
                           (info ? info->test_suite_name() : "suite") + "-" + (info ? info->name() : "test");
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

/// Success when the build made the program and its assets; else a failure naming what is missing.
/// The build makes both before any test runs, so a missing one means the build broke.
inline testing::AssertionResult programAndAssetsBuilt() {
    const std::string build = MOONVALE_BUILD_DIR;
    for (const std::string& needed : {build + "/moonvale", build + "/assets/.stamp"})
        if (!std::filesystem::exists(needed))
            return testing::AssertionFailure() << "missing " << needed << ": the build did not make it";
    return testing::AssertionSuccess();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A picture as the game writes its captures: `width` x 40 pixels of a pattern that `seed` varies.
inline std::string capturePngBytes(int width = 48, int seed = 0) {
    constexpr int kHeight = 40;
    std::vector<std::uint8_t> pixels(std::size_t(width) * kHeight * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t((i / 7) * 13 + std::size_t(seed) * 71);
    std::string bytes, why;
    if (!engine::platform::encodePng({pixels.data(), width, kHeight, width * 3, 3}, bytes, why))
        ADD_FAILURE() << "the game's writer refused the picture: " << why;
    return bytes;
}

}  // namespace hosttest
