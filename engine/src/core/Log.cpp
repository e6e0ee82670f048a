/*
 * Formats log lines and passes them to a sink or, when none is set, to stderr. logLine builds the
 * text and emitLine writes it under a lock, so lines from several threads do not mix.
 * reportMissing adds a memory on top, letting each missing thing through once until
 * forgetReportedMissing clears it.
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
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        // Runs with the mutex held, so a sink must not call logLine or setLogSink itself.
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
    // The measuring pass uses up args, so the writing pass needs a copy of its own.
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string message;
    // A negative length means formatting failed; the line then carries no more than the module
    // prefix.
    if (length > 0) {
        // One char more for the zero that vsnprintf writes at the end; the second resize drops it
        // again.
        message.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, again);
        message.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    emitLine(module && *module ? std::string(module) + ": " + message : message);
}

void setLogSink(std::function<void(const std::string& line)> sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void reportMissing(const char* what, const std::string& name, const std::string& in) {
    std::string kind = what ? what : "";
    {
        LogState& s = state();
        std::lock_guard lock(s.missingMutex);
        // emplace refuses a triple it already has, which ends a repeat here. The lock is given up
        // before the logging below, so it is not held while a sink runs.
        if (!s.reported.emplace(kind, name, in).second) return;
    }
    if (kind == "node")
        logLine("layout", "%s has no node \"%s\"", in.c_str(), name.c_str());
    else if (in.empty())
        logLine("assets", "missing %s \"%s\"", kind.c_str(), name.c_str());
    else
        logLine("assets", "missing %s \"%s\" (%s)", kind.c_str(), name.c_str(), in.c_str());
    trace::Event("missing").text("what", kind).text("name", name).text("in", in).emit();
}

void forgetReportedMissing() {
    LogState& s = state();
    std::lock_guard lock(s.missingMutex);
    s.reported.clear();
}

}  // namespace engine
