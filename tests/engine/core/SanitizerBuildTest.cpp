// The sanitizer build is the one that hunts faults (make test-asan, make monkey): an assert that
// fails must stop the program there, whatever the build type would say.
#include <gtest/gtest.h>

#include <cassert>

#if defined(__SANITIZE_ADDRESS__)
TEST(SanitizerBuild, KeepsAssertOn) {
    EXPECT_DEATH(assert(false && "an assert that fails"), "an assert that fails");
}
#endif
