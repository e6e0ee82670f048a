#include "framework/look/StoredLook.h"

#include "app/Keys.h"
#include "framework/look/LookText.h"

#include <engine/Log.h>
#include <engine/Settings.h>

#include <string>

namespace look {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The look is read at every choice and in every scene that shows her: a problem is told once while
// it stands, however often the look is read (a choice stored over it changes the text, not the
// problem).
void reportOnce(const ReadLook& read, const std::string& text) {
    static std::string lastTold;
    const std::string problem = !read.damage.empty() ? read.damage : joined(read.unreadable);
    if (problem == lastTold) return;
    lastTold = problem;
    if (problem.empty()) return;
    const std::string kept = engine::escapedForLog(text);
    if (!read.damage.empty())
        engine::logLine("look", "the stored look is damaged (%s): \"%s\"; she wears the default look",
                        engine::escapedForLog(read.damage).c_str(), kept.c_str());
    else
        engine::logLine("look", "the stored look names nothing known in %s: \"%s\"; read as not chosen",
                        problem.c_str(), kept.c_str());
}

ReadLook readStored(std::string& text) {
    text = engine::Settings::instance().readString(keys::look);
    ReadLook read = readLook(text);
    reportOnce(read, text);
    return read;
}

}  // namespace

Look stored() {
    std::string text;
    return readStored(text).look;
}

void record(const std::function<void(Look&)>& change) {
    std::string text;
    const Look was = readStored(text).look;
    Look now = was;
    change(now);
    if (now == was) return;
    engine::Settings::instance().writeString(keys::look, lookText(now, text));
}

}  // namespace look
