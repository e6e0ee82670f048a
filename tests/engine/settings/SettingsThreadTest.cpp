// Run this one under ThreadSanitizer too (-DMOONVALE_TSAN=ON): the host writes settings from its
// own thread while the game reads them and the director syncs at the end of every frame.
#include "engine/settings/Capture.h"

#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using engine::Settings;
using moonvale::test::TempDir;
using moonvale::test::TraceCapture;

TEST(SettingsThreads, hostThreadWritesWhileTheMainThreadReadsAndSyncs) {
    TempDir dir;
    Settings& store = Settings::instance();
    store.close();
    store.clearMemory();
    store.open(dir / "settings.json");
    TraceCapture trace;  // tracing from two threads is part of what a write does

    constexpr int kKeys = 2000;
    std::atomic<int> written{0};
    std::thread host([&] {
        for (int i = 0; i < kKeys; ++i) {
            store.writeInt("n" + std::to_string(i), i);
            store.writeString("s" + std::to_string(i), std::to_string(i));
            written.store(i + 1, std::memory_order_release);
        }
    });

    int frames = 0;
    while (written.load(std::memory_order_acquire) < kKeys) {
        int seen = written.load(std::memory_order_acquire);
        // Anything the host finished writing must be visible, whole and right.
        for (int i = seen - 1; i >= 0 && i >= seen - 20; --i) {
            ASSERT_EQ(store.readInt("n" + std::to_string(i), -1), i);
            ASSERT_EQ(store.readString("s" + std::to_string(i)), std::to_string(i));
        }
        store.sync();
        ++frames;
    }
    host.join();
    store.sync();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(trace.lines.size(), 2u * kKeys);

    store.close();
    store.clearMemory();
    store.open(dir / "settings.json");
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(store.readInt("n" + std::to_string(i), -1), i);
        ASSERT_EQ(store.readString("s" + std::to_string(i)), std::to_string(i));
    }
    store.close();
    store.clearMemory();
}

}  // namespace
