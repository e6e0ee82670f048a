/*
 * Formats log lines and hands them to one replaceable sink, or to stderr while none is set.
 * Reports of missing or damaged items first pass a filter that lets each combination of kind, name
 * and place through once, then go out as a log line and as a trace event. The sink and the set of
 * past reports have a mutex each, and the filter's lock is released before the line is written.
 */
#include <engine/Log.h>
#include <engine/Trace.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <tuple>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::mutex missingMutex;
    std::set<std::tuple<std::string, std::string, std::string>> reported;
};

// Never destroyed: the settings writer may still log while static destructors run at exit.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

void emitLine(const std::string& line) {
    LogState& s = state();
    // Held while the sink runs, so lines from several threads come one at a time. The sink must
    // not call logLine or setLogSink: this mutex is not recursive.
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(line);
    } else {
        std::string withNewline = line + "\n";
        std::fwrite(withNewline.data(), 1, withNewline.size(), stderr);
    }
}

}  // namespace

void logLine(const char* module, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string message;
    if (length > 0) {
        // One more for the terminating zero vsnprintf writes: "abc" gets 4 characters, then is cut
        // back to 3.
        message.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, again);
        message.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    emitLine(module && *module ? std::string(module) + ": " + message : message);
}

// An empty function brings stderr back.
void setLogSink(std::function<void(const std::string& line)> sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

namespace {

// Whether (what, name, in) is reported here for the first time.
bool firstReport(const std::string& kind, const std::string& name, const std::string& in) {
    LogState& s = state();
    std::lock_guard lock(s.missingMutex);
    return s.reported.emplace(kind, name, in).second;
}

void traceMissing(const std::string& kind, const std::string& name, const std::string& in) {
    trace::Event("missing").text("what", kind).text("name", name).text("in", in).emit();
}

}  // namespace

void reportMissing(const char* what, const std::string& name, const std::string& in) {
    const std::string kind = what ? what : "";
    if (!firstReport(kind, name, in)) return;
    if (kind == "node")
        logLine("layout", "%s has no node \"%s\"", in.c_str(), name.c_str());
    else if (in.empty())
        logLine("assets", "missing %s \"%s\"", kind.c_str(), name.c_str());
    else
        logLine("assets", "missing %s \"%s\" (%s)", kind.c_str(), name.c_str(), in.c_str());
    traceMissing(kind, name, in);
}

// Shares its filter with reportMissing and leaves `why` out of the key, so an item already
// reported either way stays silent, even for a new reason.
void reportDamaged(const char* what, const std::string& name, const std::string& in, const std::string& why) {
    const std::string kind = what ? what : "";
    if (!firstReport(kind, name, in)) return;
    logLine("assets", "damaged %s \"%s\" (%s): %s", kind.c_str(), name.c_str(), in.c_str(), why.c_str());
    traceMissing(kind, name, in);
}

// `most` counts bytes of input, not of output: "a\nb" with 2 gives a\n... in the log.
std::string escapedForLog(std::string_view text, std::size_t most) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        // Unsigned, so that c >> 4 stays within kHex for bytes above 127: 0xe9 becomes \xe9.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c >= ' ' && c <= '~') {
                out += char(c);
            } else {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    }
    if (text.size() > most) out += "...";
    return out;
}

void forgetReportedMissing() {
    LogState& s = state();
    std::lock_guard lock(s.missingMutex);
    s.reported.clear();
}

}  // namespace engine
