#pragma once
// What the benchmarks share: wall-clock samples and their figures, the built assets with the
// game's search folders, and a headless run that keeps its settings out of the user's folders.
#include "app/AssetFolders.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Samples in milliseconds.
struct Figures {
    std::vector<double> ms;
    /// The sample at `fraction` of the sorted list (0.5 the median, 1 the largest).
    double at(double fraction) {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(ms.size() * fraction))];
    }
    double median() { return at(0.5); }
    double p95() { return at(0.95); }
};

/// The assets the build made, found the way the game finds them.
inline void useBuiltAssets() {
    auto& files = engine::Files::instance();
    files.setAssetRoot(std::string(MOONVALE_BUILD_DIR) + "/assets");
    files.clearSearchPaths();
    for (const char* folder : app::kSearchFolders) files.addSearchPath(folder);
}

/// For as long as it lives: a settings file in a scratch folder of the temporary directory and the
/// headless accelerated view at 960 x 640. On its way out it stops the director, closes both and
/// removes the folder, so nothing a bench plays is left behind.
class HeadlessRun {
public:
    const engine::Size pixels{960, 640};
    const std::filesystem::path scratch;

    explicit HeadlessRun(const std::string& folder) : scratch(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::create_directories(scratch);
        engine::Settings::instance().open((scratch / "settings.json").string());
        engine::setCurrentView(engine::View::createHeadless(pixels));
    }
    ~HeadlessRun() {
        engine::Director::instance().reset();
        engine::autoreleasePool::drain();
        engine::destroyCurrentView();
        engine::Settings::instance().close();
        std::filesystem::remove_all(scratch);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;
};

}  // namespace bench
