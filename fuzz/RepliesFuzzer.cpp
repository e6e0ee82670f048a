// A reply text from the host, handed to the one entry the phone's glue and the desktop host call.
// Replies write settings, so the store lives in the scratch folder as the game's writable one.
#include "FuzzSupport.h"

#include "bridge/HostBridge.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Settings.h>

#include <cstdint>
#include <string>

namespace {

struct DiscardingPort : bridge::HostPort {
    void send(const std::string&) override {}
};

DiscardingPort port;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    engine::Files::instance().setWritablePath(fuzz::scratchFolder() + "writable");
    engine::Settings::instance().open(engine::Files::instance().writablePath() + "settings.json");
    engine::Director::instance().setFrameSize({1440, 960});
    bridge::setPort(&port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The host hands over a C string, so the reply ends at its first NUL as it would there.
    const std::string text(reinterpret_cast<const char*>(data), size);
    bridge::receiveFromHost(size == 0 ? nullptr : text.c_str());
    engine::Settings::instance().sync();
    return 0;
}
