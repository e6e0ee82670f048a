// Links and the per-user folder.
#include "PlatformTestSupport.h"

#include <engine/Trace.h>

#include <cstdlib>

using namespace engine;
using namespace platform_test;

namespace {

class DesktopServices : public PlatformTest {
protected:
    // The sink refers to a vector local to the test, which is gone by now. It is removed here,
    // before the base cleanup, so that this happens even when an assert left the test early.
    void TearDown() override {
        trace::setSink(nullptr);
        PlatformTest::TearDown();
    }
};

TEST_F(DesktopServices, HeadlessLinkIsTracedAndNothingOpens) {
    std::vector<std::string> traced;
    trace::setSink([&traced](const std::string& line) { traced.push_back(line); });
    setCurrentView(View::createHeadless({96, 64}, true));

    openUrl("market://search?q=pub:Pebblet");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("\"ev\":\"url\""), std::string::npos) << traced[0];
    EXPECT_NE(traced[0].find("market://search?q=pub:Pebblet"), std::string::npos) << traced[0];
    EXPECT_TRUE(logLines.empty()) << "a headless run opens no program, so nothing failed";
}

TEST_F(DesktopServices, WritableFolderIsTheGamesOwn) {
    const std::string data = scratch.file("data");
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string folder = defaultWritablePath();
    // Restored before the checks; a variable that was unset is removed again, not left empty.
    if (before) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(folder, data + "/Pebblet/Moonvale/");
    // Asking for the path also creates the folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
