#pragma once
// The run trace: one JSON object per line with "t" (virtual seconds) and "ev", written to a sink
// when one is set (the headless runner's --trace file). Safe to emit from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace engine::trace {

/// Where lines go (nullptr: tracing off). Each line comes without a newline; the sink is called
/// under the trace lock, so it must not trace itself.
void setSink(std::function<void(const std::string& line)> sink);
bool enabled();
/// The clock for "t" (the director sets virtual time); "t" is 0 without one. Called under the
/// trace lock from whichever thread traces.
void setClock(std::function<double()> clock);

/// Builds one line: `Event("effect").text("file", f).flag("loop", l).emit();`
class Event {
public:
    explicit Event(std::string_view ev);
    Event& text(std::string_view key, std::string_view value);
    Event& number(std::string_view key, double value);
    Event& integer(std::string_view key, long long value);
    Event& flag(std::string_view key, bool value);
    /// `json` must already be valid JSON (an array, an object, ...).
    Event& raw(std::string_view key, std::string_view json);
    void emit();

private:
    std::string line_;
    bool on_;
};

/// JSON string literal of `s` (quotes and escapes; invalid UTF-8 bytes become U+FFFD).
std::string quote(std::string_view s);
/// `s` with every invalid UTF-8 byte replaced by U+FFFD (the same bytes `quote` replaces).
std::string validUtf8(std::string_view s);

}  // namespace engine::trace
