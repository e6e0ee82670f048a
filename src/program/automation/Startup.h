#pragma once
// What every run sets up before the game launches: where the assets are, the folder the game may
// write to, and the settings store inside it.
#include <string>

namespace automation {

/// The folder holding the running program, with no trailing slash ("." when unknown).
std::string executableFolder();
/// The assets the build makes beside the program.
std::string defaultAssetFolder();
/// The demo script of the source tree the program was built in ("" when it is not there).
std::string defaultDemoScript();

/// "" when `folder` can be the game's writable folder (it is made when missing), else why not, for
/// the one line the program ends with: a game that cannot keep its settings must not run as if it
/// could.
std::string writableFolderProblem(const std::string& folder);

/// Sets the asset root and the writable folder and opens the settings store there; the store
/// makes its writes durable at the end of every frame.
void prepareEngine(const std::string& assets, const std::string& writable);

/// Puts a copy of the saved settings `file` in `folder` as the game's settings file, so the run
/// starts from them and the file itself is never written; false, with one log line, when the copy
/// cannot be made.
bool startFromSettings(const std::string& file, const std::string& folder);

/// A fresh folder for one headless run's writable files, removed with everything in it at the
/// end, so every run starts from a first launch.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    /// "" when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace automation
