#pragma once
// One-line diagnostics tagged with their module: "layout: dressUp.csb has no node \"grid\"".
// Lines go to standard error unless a sink is set (tests).
#include <functional>
#include <string>

namespace engine {

/// printf-style; `module` is the tag before the colon.
void logLine(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Redirects log lines, handed over without the newline (nullptr: back to standard error).
void setLogSink(std::function<void(const std::string& line)> sink);

/// Reports a missing asset or node once per (what, name, in): a log line and a "missing" trace.
/// A node (`what` "node") logs `layout: <in> has no node "<name>"`, anything else
/// `assets: missing <what> "<name>" (<in>)`.
void reportMissing(const char* what, const std::string& name, const std::string& in);
/// Forgets what was reported, so the next report of anything logs again (tests).
void forgetReportedMissing();

}  // namespace engine
