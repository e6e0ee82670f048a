// A settings file read as the game reads one at start: opened, read, written back through the
// store (so whatever it loaded is stored again) and closed.
#include "FuzzSupport.h"

#include <engine/Settings.h>

#include <cstdint>

namespace {
constexpr const char* kFile = "settings.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratchFile(kFile, data, size);
    auto& settings = engine::Settings::instance();
    settings.open(path);
    (void)settings.readBool("soundState");
    (void)settings.readInt("adData");
    (void)settings.readString("bundleid");
    (void)settings.contains("video10Viewed");
    settings.writeBool("touchState", true);
    settings.sync();
    settings.close();
    settings.clearMemory();
    return 0;
}
