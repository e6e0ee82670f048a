// Peak memory of the scripted runs: the demo, the whole game in one sitting (full-game.txt) and
// every activity's script, each played by the game itself in a child process, headless, with its
// frames shot as `make demo` does. The peak is the child's largest resident set, as the kernel
// counts it (wait4). The whole-game run's wall time is printed too: it is the longest script, so
// it shows first when virtual time stops running far ahead of the clock.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kGoalMiB = 200.0;
constexpr double kWholeGameGoalSeconds = 30.0;
constexpr const char* kWholeGame = "full-game.txt";

struct Run {
    bool ok = false;
    double peakMiB = 0;
    // From the fork to the child's end, and the CPU it spent (user and system, all its threads).
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// The child writes its settings, photos and shots into `scratch`, never into the user's folders.
Run play(const std::string& game, const fs::path& script, const fs::path& scratch) {
    const fs::path shots = scratch / "shots";
    fs::create_directories(shots);
    const std::string writable = (scratch / "writable").string();
    const std::string pictures = (scratch / "pictures").string();
    const std::vector<std::string> args = {game, "--headless", "--host", "auto", "--script",
                                           script.string(), "--shots", shots.string(),
                                           "--writable", writable, "--pictures", pictures};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        // The game's own log would bury the figures.
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    Run run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;   // ru_maxrss is in KiB
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

// The demo first, then every other script: one for each activity.
std::vector<fs::path> scripts(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        const bool aDemo = a.filename() == "demo.txt", bDemo = b.filename() == "demo.txt";
        return aDemo != bDemo ? aDemo : a < b;
    });
    return found;
}

}  // namespace

int main() {
    const std::string game = std::string(MOONVALE_BUILD_DIR) + "/moonvale";
    const fs::path folder = fs::path(MOONVALE_SOURCE_DIR) / "scripts";
    if (access(game.c_str(), X_OK) != 0) {
        std::printf("memory_bench: %s is not built\n", game.c_str());
        return 0;
    }
    char pattern[] = "/tmp/moonvale-memory-XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (scratch == nullptr) {
        std::printf("memory_bench: no scratch folder\n");
        return 0;
    }
    std::printf("peak memory of the scripted runs (resident set, with shots):\n");
    Run wholeGame;
    bool wholeGameFound = false;
    for (const fs::path& script : scripts(folder)) {
        const Run run = play(game, script, fs::path(scratch) / script.stem());
        std::printf("  %-28s %7.1f MiB   goal < %.0f MiB%s\n", script.filename().c_str(),
                    run.peakMiB, kGoalMiB, run.ok ? "" : "   (the run failed)");
        if (script.filename() == kWholeGame) {
            wholeGame = run;
            wholeGameFound = true;
        }
    }
    if (wholeGameFound) {
        std::printf("wall time of the whole game, headless (%s, with shots):\n", kWholeGame);
        std::printf("  %-28s %7.2f s     goal < %.0f s   (CPU %.2f s)%s\n", kWholeGame, wholeGame.wallSeconds,
                    kWholeGameGoalSeconds, wholeGame.cpuSeconds, wholeGame.ok ? "" : "   (the run failed)");
    } else {
        std::printf("memory_bench: no %s in %s\n", kWholeGame, folder.c_str());
    }
    std::error_code error;
    fs::remove_all(scratch, error);
    return 0;
}
