#pragma once
// One-line diagnostics tagged with their module: "layout: dressUp.csb has no node \"grid\"".
// Lines go to standard error unless a sink is set (tests).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf-style; `module` is the tag before the colon.
void logLine(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Redirects log lines, handed over without the newline (nullptr: back to standard error).
void setLogSink(std::function<void(const std::string& line)> sink);

/// Reports a missing asset or node once per (what, name, in): a log line and a "missing" trace.
/// A node (`what` "node") logs `layout: <in> has no node "<name>"`, anything else
/// `assets: missing <what> "<name>" (<in>)`.
void reportMissing(const char* what, const std::string& name, const std::string& in);
/// The same for an asset that is there but cannot be used (a picture cut short): it logs
/// `assets: damaged <what> "<name>" (<in>): <why>` and traces "missing" as the game goes without it.
/// Reported once per (what, name, in) with reportMissing, so a caller that finds nothing
/// loaded after a damaged report adds no second line.
void reportDamaged(const char* what, const std::string& name, const std::string& in, const std::string& why);
/// `text` as it may go into a log line: printable ASCII as it is, quotes and backslashes escaped,
/// every other byte as \n, \r, \t or \xHH, and at most `most` bytes of it ("..." after), so what
/// came from outside can neither forge a line nor flood the log.
std::string escapedForLog(std::string_view text, std::size_t most = 200);
/// Forgets what was reported, so the next report of anything logs again (tests).
void forgetReportedMissing();

}  // namespace engine
