// A capture as the host finds it in the game's writable folder when asked to save a photo: the
// bytes become GalleryImageName.png and the photo saver copies it into a scratch pictures folder.
// A photo is kept exactly when the bytes are a whole PNG, and then byte for byte; the folder holds
// nothing else afterwards (no copy half made, no temporary).
#include "FuzzSupport.h"

#include <PhotoSaver.h>

#include <engine/PngCheck.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

void fail(const char* why, const std::string& detail) {
    std::fprintf(stderr, "fuzz_capture: %s: %s\n", why, detail.c_str());
    std::abort();
}

std::string writable() { return fuzz::scratchFolder() + "writable"; }
std::string pictures() { return fuzz::scratchFolder() + "pictures"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fs::create_directories(writable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(writable() + "/" + host::kCaptureFileName, std::ios::binary | std::ios::trunc) << bytes;
    const host::PhotoSaver saver(pictures(), [] { return std::time_t(1700000000); });
    const auto saved = saver.save(writable());
    const bool whole = engine::pngProblem(bytes).empty();
    if (saved.has_value() != whole) fail(whole ? "a whole PNG was not kept" : "a damaged capture was kept", "");
    if (saved) {
        std::ifstream in(*saved, std::ios::binary);
        const std::string kept{std::istreambuf_iterator<char>(in), {}};
        if (kept != bytes) fail("the photo kept is not the capture", *saved);
        fs::remove(*saved);
    }
    std::error_code ec;
    if (fs::exists(pictures(), ec) && !fs::is_empty(pictures(), ec))
        fail("something was left in the pictures folder", fs::directory_iterator(pictures())->path().string());
    return 0;
}
