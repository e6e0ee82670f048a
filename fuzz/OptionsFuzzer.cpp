// The program's command line, one argument per NUL-separated stretch of the input (an argument can
// hold anything but a NUL). A command line the parser accepts must describe a run that can start:
// a screen size in range, a run length within the bound, and the modes that imply headless runs
// headless.
#include "program/automation/Numbers.h"
#include "program/automation/Options.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void fail(const char* why) {
    std::fprintf(stderr, "fuzz_options: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += char(data[i]);
    }
    if (size == 0) args.clear();
    const automation::OptionsResult result = automation::parseOptions(args);
    if (automation::usage().empty()) fail("no usage text");
    if (!result.error.empty()) return 0;
    const automation::Options& o = result.options;
    const engine::Size s = o.size;
    if (!(s.width >= 64 && s.width <= 8192 && s.height >= 64 && s.height <= 8192)) fail("a screen size out of range");
    if (o.seconds && !(*o.seconds >= 0 && *o.seconds <= automation::kMaxSeconds)) fail("a run length out of bounds");
    if ((o.demo || o.monkeySeed) && !o.headless) fail("a demo or monkey run that is not headless");
    if (o.monkeySeed && (!o.seconds || !o.script.empty() || o.demo)) fail("a monkey run with a script or no length");
    if (!o.monkeyScript.empty() && !o.monkeySeed) fail("a monkey script without the monkey");
    return 0;
}
