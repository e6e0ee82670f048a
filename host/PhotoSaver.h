#pragma once
// "savePhoto": the game has captured the screen into GalleryImageName.png in its writable folder
// and asks for it to be kept. The desktop keeps it in the user's pictures folder under a name of
// our own making, so nothing the game (or anyone else) says can steer where the file goes, and an
// earlier photo is never overwritten.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace host {

/// The capture the game writes before it asks for a photo to be saved.
inline constexpr const char* kCaptureFileName = "GalleryImageName.png";

/// The user's pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
/// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else ~/Pictures. "" when there is
/// no home folder to go by.
std::string userPicturesFolder();

/// "Moonvale-YYYYMMDD-HHMMSS.png" for `attempt` 0, then "...-1.png", "...-2.png" (local time).
std::string photoFileName(const std::tm& when, int attempt);

class PhotoSaver {
public:
    /// `picturesFolder` "" means the user's pictures folder; `now` gives the time the name is
    /// made from (the wall clock unless a test passes its own).
    explicit PhotoSaver(std::string picturesFolder = {},
                        std::function<std::time_t()> now = [] { return std::time(nullptr); });

    /// Copies `writableFolder`/GalleryImageName.png to a new file in the pictures folder, creating
    /// the folder when needed, if it is a whole PNG. The new file appears whole under its name or
    /// not at all. Logs one line either way; returns the new path, or nothing.
    std::optional<std::string> save(const std::string& writableFolder) const;

    /// Removes the hidden copy a save cut short by a kill left in the pictures folder: it never
    /// became a photo, and nothing else would remove it before the next save.
    void clearUnfinished() const;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::function<std::time_t()> now_;
};

}  // namespace host
