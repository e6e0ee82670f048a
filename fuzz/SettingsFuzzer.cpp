// A settings file read as the game reads one at start: opened, read, written back through the
// store (so whatever it loaded is stored again) and closed. The file the store wrote must then
// read back with the value written: a store that writes what it cannot read loses every setting.
#include "FuzzSupport.h"

#include <engine/Settings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

    settings.open(path);
    const bool keptTheWrite = settings.readBool("touchState", false);
    settings.close();
    settings.clearMemory();
    if (!keptTheWrite) {
        std::fprintf(stderr, "fuzz_settings: the file the store wrote did not read back\n");
        std::abort();
    }
    return 0;
}
