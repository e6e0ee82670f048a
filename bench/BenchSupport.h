#pragma once
// What the benchmarks share: wall-clock samples and their figures, and the built assets with the
// game's search folders.
#include "app/AssetFolders.h"

#include <engine/Files.h>

#include <algorithm>
#include <chrono>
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

}  // namespace bench
