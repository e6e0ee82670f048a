#pragma once
// Where files are: an asset root with ordered search folders (a name found in two folders resolves
// to the first registered), absolute paths as they are, and the writable folder.
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();
    /// The folder all asset names and search folders are relative to.
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return root_; }
    /// Appends a search folder (relative to the root, or absolute) behind those already there.
    /// The root itself is always searched first. A folder already registered keeps its place.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return search_; }
    void clearSearchPaths();
    /// Full path of an asset name, or "" when it exists nowhere (folders are not assets).
    std::string resolve(const std::string& name) const;
    bool exists(const std::string& name) const { return !resolve(name).empty(); }
    /// Whole file as text ("" when missing).
    std::string readText(const std::string& name) const;

    /// The folder the game may write to, with a trailing slash, created when missing: the one
    /// set (the platform sets its per-user folder at start; tests and --writable override it),
    /// else `<current directory>/writable/`.
    std::string writablePath() const;
    /// "" goes back to the fallback.
    void setWritablePath(const std::string& dir);

private:
    std::string root_;
    std::vector<std::string> search_;
    std::string writable_;
};

}  // namespace engine
