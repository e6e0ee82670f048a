/*
 * Builds trace lines as single JSON objects and hands them to one installed sink. An event decides
 * at construction whether it is on, writes the time and its name, and takes further fields in call
 * order; emit closes the object and passes it on. Sink and clock share one mutex, while an atomic
 * flag lets an event that is off skip the lock and the formatting. Quoted text is checked as UTF-8
 * on the way, so a stray byte cannot spoil the line.
 */
#include <engine/Trace.h>

#include <engine/NumberText.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine::trace {
namespace {

// The mutex guards the sink and the clock; the flag is atomic so that it can be read without it.
struct TraceState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::function<double()> clock;
    std::atomic<bool> on{false};
};

// Never destroyed: threads and static destructors may still trace while the program exits.
TraceState& state() {
    static TraceState* s = new TraceState;
    return *s;
}

// Length of the valid UTF-8 sequence starting at `s[i]`, or 0 when the byte there starts none.
// Overlong forms, surrogates and code points past U+10FFFF are invalid.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, and this check keeps the reads
    // below inside it.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// "t" reads like a clock: at most four decimals and no trailing zeros (0.4, not 0.40000001).
std::string formatTime(double t) {
    if (!std::isfinite(t)) return "0";
    // Large enough for any finite double: the biggest has 309 digits before the point, plus sign,
    // point, four decimals and the terminator.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.4f", t);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative time such as -0.00001 prints as -0.0000 and is trimmed to -0.
    if (s == "-0") s = "0";
    return s;
}

// Most numbers in the trace started as floats (volumes, positions): print those as the float's
// shortest form so 0.3f reads 0.3 rather than 0.30000001192092896.
std::string formatNumber(double v) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    // The range is tested before the cast, since converting a double beyond the float range is
    // undefined.
    if (std::fabs(v) <= FLT_MAX && static_cast<double>(static_cast<float>(v)) == v)
        return shortestText(static_cast<float>(v));
    return shortestText(v);
}

}  // namespace

void setSink(std::function<void(const std::string& line)> sink) {
    TraceState& s = state();
    std::lock_guard lock(s.mutex);
    s.on = static_cast<bool>(sink);
    s.sink = std::move(sink);
}

bool enabled() { return state().on.load(); }

void setClock(std::function<double()> clock) {
    TraceState& s = state();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

// The on state is read once, so an event begun while tracing was off stays empty even if a sink
// arrives before emit.
Event::Event(std::string_view ev) : on_(enabled()) {
    if (!on_) return;
    double t = 0;
    {
        TraceState& s = state();
        std::lock_guard lock(s.mutex);
        // The clock runs with the mutex held, so it must not trace or replace the sink or clock
        // itself.
        if (s.clock) t = s.clock();
    }
    line_ = "{\"t\":" + formatTime(t) + ",\"ev\":" + quote(ev);
}

Event& Event::text(std::string_view key, std::string_view value) {
    if (on_) line_ += "," + quote(key) + ":" + quote(value);
    return *this;
}

Event& Event::number(std::string_view key, double value) {
    if (on_) line_ += "," + quote(key) + ":" + formatNumber(value);
    return *this;
}

Event& Event::integer(std::string_view key, long long value) {
    if (on_) line_ += "," + quote(key) + ":" + std::to_string(value);
    return *this;
}

Event& Event::flag(std::string_view key, bool value) {
    if (on_) line_ += "," + quote(key) + ":" + (value ? "true" : "false");
    return *this;
}

// The value goes in unquoted and unchecked, so the caller must pass one complete JSON value.
Event& Event::raw(std::string_view key, std::string_view json) {
    if (on_) {
        line_ += "," + quote(key) + ":";
        line_ += json;
    }
    return *this;
}

void Event::emit() {
    if (!on_) return;
    on_ = false;  // a second emit must not repeat the line
    line_ += "}";
    TraceState& s = state();
    std::lock_guard lock(s.mutex);
    // The sink may have been removed since the event began. Calling it under the lock hands over
    // lines from several threads one at a time, and it must not trace in turn.
    if (s.sink) s.sink(line_);
}

std::string quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8SequenceLength(s, i);
        if (n == 0) {
            // Only the one bad byte is replaced, and reading resumes at the next, so valid text
            // after it survives.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (n == 1) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    out += '"';
    return out;
}

// Replaces bad bytes as quote does but adds no quotes or escapes, so the result is plain text and
// not a JSON string.
std::string validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace engine::trace
