#pragma once
// Files that are there whole or not at all. The bytes go to a temporary name in the same folder,
// reach the disk, and only then take the final name, so a full disk or a kill halfway leaves the
// earlier file (or none), never a cut one: at worst a stray temporary, which the next write reuses.
#include <string>
#include <string_view>

namespace engine {

/// "<folder>/.<name>.part": hidden, in the same folder (a rename cannot cross file systems), and
/// always the same for one final name, so a temporary left by a killed run is written over.
std::string temporaryNameFor(const std::string& path);

/// Removes the temporary a write of `path` cut short by a kill left behind (nothing when there is
/// none): it never became the file, and would otherwise stay until the next write of that name.
void removeUnfinished(const std::string& path);

/// How far a file is taken before it counts as written. A kill leaves whole files either way (the
/// rename does that); only a crash of the whole machine needs the disk.
enum class Flush { ToDisk, ToSystem };

/// Writes `bytes` to a new file `path` (what had the name before is removed first, so a link left
/// there is never written through), by default waiting until they are on the disk.
/// On failure `why` names the step and the reason ("write: File too large") and the partial file
/// is gone.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why,
                    Flush flush = Flush::ToDisk);

/// Writes `bytes` as `path`, replacing the file there only once all of them are written.
bool replaceWholeFile(const std::string& path, std::string_view bytes, std::string& why,
                      Flush flush = Flush::ToDisk);

enum class Placing { Placed, NameTaken, Failed };

/// Gives the finished file `from` the name `to` only if no file has that name, in one step, so a
/// file that appeared there meanwhile is never replaced. `from` is gone once it is placed.
Placing placeUnderNewName(const std::string& from, const std::string& to, std::string& why);

/// Makes the names just given in `folder` durable; a file system that cannot is no failure.
void syncFolder(const std::string& folder);

}  // namespace engine
