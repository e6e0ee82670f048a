#pragma once
// A message from the game as the host reads it: {"calling_method_name": name,
// "calling_method_params": {...}}. Only the name matters to the desktop host; the parameters are
// kept for the record.
#include <map>
#include <optional>
#include <string>

namespace host {

struct HostMessage {
    std::string name;
    std::map<std::string, std::string> params;  // string members of "calling_method_params"
};

/// The message in `json`, or nothing when it is not an object with a string name (no log here:
/// the caller knows the context).
std::optional<HostMessage> parseHostMessage(const std::string& json);

/// The reply text {"calling_method_name": name, "calling_method_params": {"bundleid": bundleId}}.
std::string replyText(const std::string& name, const std::string& bundleId);

}  // namespace host
