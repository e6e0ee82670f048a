// A kill at any moment must leave either the old or the new settings file, never a broken one,
// and whatever `sync` returned for must be on disk. A child process writes as fast as it can and
// is killed with SIGKILL at a random moment; the parent then loads what is left.
#include "engine/settings/Capture.h"

#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace {

using engine::Settings;
using moonvale::test::LogCapture;
using moonvale::test::TempDir;

// Writes the text before the counter, so a file may hold text == counter or text == counter + 1
// (stored between the two writes), and nothing else. Every 16th value is synced and then reported
// through `pipe`: from then on it must survive the kill.
[[noreturn]] void writeUntilKilled(const std::string& path, int pipe) {
    ::alarm(20);  // never outlive a parent that failed to kill us
    Settings& store = Settings::instance();
    store.open(path);
    int counter = store.readInt("counter");
    for (;;) {
        ++counter;
        store.writeString("counterText", std::to_string(counter));
        store.writeInt("counter", counter);
        if (counter % 16 == 0) {
            store.sync();
            if (::write(pipe, &counter, sizeof counter) != sizeof counter) ::_exit(3);
        }
    }
}

// The last counter the child reported as synced (0 when none).
int lastSynced(int pipe) {
    int value = 0, last = 0;
    while (::read(pipe, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(SettingsDurability, aKillAtAnyMomentLeavesAWholeFile) {
    TempDir dir;
    const std::string path = dir / "settings.json";
    Settings& store = Settings::instance();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 30000);

    int counter = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // No writer thread may be running when we fork: the child would inherit its lock.
        store.close();
        store.clearMemory();

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        ::close(fds[1]);
        // Only picks the moment of the kill; nothing here measures time.
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        int synced = lastSynced(fds[0]);
        ::close(fds[0]);

        LogCapture log;
        store.open(path);
        ASSERT_TRUE(log.lines.empty()) << log.lines[0];
        ASSERT_FALSE(std::filesystem::exists(path + ".damaged"));
        int now = store.readInt("counter");
        std::string text = store.readString("counterText", "0");
        ASSERT_TRUE(text == std::to_string(now) || text == std::to_string(now + 1))
            << "counter " << now << ", text " << text;
        ASSERT_GE(now, counter);
        ASSERT_GE(now, synced);
        counter = now;
    }
    store.close();
    store.clearMemory();
    EXPECT_GT(counter, 0);  // the children did get to write
}

}  // namespace
