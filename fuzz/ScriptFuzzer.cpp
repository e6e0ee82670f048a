// A script as the headless runner reads one (--script, and the monkey's own scripts read back).
// Whatever the text, the parser gives either commands or the first bad line, never both, and
// every command it gives can be played as it stands: times within the bound, finite points, counts
// in range, and shot names that stay inside the shots folder.
#include "program/automation/Numbers.h"
#include "program/automation/Script.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using automation::Command;
using automation::CommandKind;

void fail(const char* why, const Command& c) {
    std::fprintf(stderr, "fuzz_script: %s (line %d)\n", why, c.line);
    std::abort();
}

bool playable(const automation::Target& t) {
    return !t.point || (std::isfinite(t.point->x) && std::isfinite(t.point->y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const automation::Script script = automation::parseScript(text);
    if (script.error) {
        if (!script.commands.empty()) fail("commands kept from a script with an error", script.commands.front());
        if (script.error->line < 1) fail("an error on no line", Command{});
        if (automation::describe(*script.error).rfind("script:", 0) != 0) fail("an error line of another shape", {});
        return 0;
    }
    int line = 0;
    for (const Command& c : script.commands) {
        if (c.line <= line) fail("commands out of the order of their lines", c);
        line = c.line;
        if (!playable(c.at) || !playable(c.to)) fail("a point that is not a finite number", c);
        switch (c.kind) {
        case CommandKind::Wait:
            if (!(c.seconds >= 0 && c.seconds <= automation::kMaxSeconds)) fail("a wait out of bounds", c);
            break;
        case CommandKind::Drag:
        case CommandKind::Rub:
            if (c.count < 1 || !c.at.path || !c.to.path) fail("a drag or rub that cannot be played", c);
            break;
        case CommandKind::Shot:
            if (c.name.empty() || c.name.front() == '.' || c.name.find('/') != std::string::npos)
                fail("a shot name that leaves the shots folder", c);
            break;
        case CommandKind::ReplyRaw:
            if (c.text.empty()) fail("an empty reply-raw", c);
            break;
        default:
            break;
        }
    }
    return 0;
}
