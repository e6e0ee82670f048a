// A settings file read as the game reads one at start: opened, read, written back through the
// store (so whatever it loaded is stored again) and closed. The file the store wrote must then
// read back with the value written: a store that writes what it cannot read loses every setting.
#include "FuzzSupport.h"

#include <engine/Settings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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
    // Each damaged input is set aside under the next free number; left to pile up, they would make
    // every later input slower to set aside than the one before.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchFolder()))
        if (entry.path().filename().string().rfind(std::string(kFile) + ".damaged", 0) == 0)
            std::filesystem::remove(entry.path());
    if (!keptTheWrite) {
        std::fprintf(stderr, "fuzz_settings: the file the store wrote did not read back\n");
        std::abort();
    }
    return 0;
}
