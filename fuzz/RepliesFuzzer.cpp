// A reply text from the host, handed to the one entry the phone's glue and the desktop host call,
// on screens of every height the game runs on (the banner check depends on it). Replies write
// settings, so the store lives in the scratch folder as the game's writable one. Whatever the
// reply, what goes back to the host must be JSON and a stored banner must fit the screen: either
// would otherwise break the host or every scene that squeezes under the banner.
#include "FuzzSupport.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Settings.h>

#include <jansson.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The smallest and largest --size, the design height, the window's first and a phone's.
constexpr int kScreenHeights[] = {64, 640, 960, 1080, 8192};

void fail(const char* why, const std::string& detail) {
    std::fprintf(stderr, "fuzz_replies: %s: %s\n", why, detail.c_str());
    std::abort();
}

struct CheckingPort : bridge::HostPort {
    void send(const std::string& json) override {
        json_error_t error;
        json_t* parsed = json_loadb(json.data(), json.size(), 0, &error);
        if (!parsed) fail("the game sent text that is not JSON", json);
        json_decref(parsed);
    }
};

CheckingPort port;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    engine::Files::instance().setWritablePath(fuzz::scratchFolder() + "writable");
    engine::Settings::instance().open(engine::Files::instance().writablePath() + "settings.json");
    bridge::setPort(&port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The host hands over a C string, so the reply ends at its first NUL as it would there.
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& settings = engine::Settings::instance();
    for (const int height : kScreenHeights) {
        engine::Director::instance().setFrameSize({1440, float(height)});
        settings.writeInt(keys::adData, 0);
        bridge::receiveFromHost(size == 0 ? nullptr : text.c_str());
        const int banner = settings.readInt(keys::adData, 0);
        if (banner < 0 || banner >= height)
            fail("a banner that does not fit was stored", std::to_string(banner) + " on a screen " +
                                                              std::to_string(height) + " pixels high");
    }
    settings.sync();
    return 0;
}
