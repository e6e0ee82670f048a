// The user's ~/.config/user-dirs.dirs as the host reads it to find the pictures folder (with no
// XDG_PICTURES_DIR in the environment). Whatever the file says, photos go to an absolute folder:
// the one it names, or ~/Pictures.
#include "FuzzSupport.h"

#include <PhotoSaver.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string home() { return fuzz::scratchFolder() + "home"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    std::filesystem::create_directories(home() + "/.config");
    setenv("HOME", home().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home() + "/.config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratchFile("home/.config/user-dirs.dirs", data, size);
    const std::string folder = host::userPicturesFolder();
    if (folder.empty() || folder.front() != '/') {
        std::fprintf(stderr, "fuzz_user_dirs: the pictures folder \"%s\" is not absolute\n", folder.c_str());
        std::abort();
    }
    return 0;
}
