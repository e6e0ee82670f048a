#pragma once
// The host bridge: named messages to the host application as one JSON text each, and the replies
// it calls back with. Outbound texts go to the current port (the phone's JNI glue, the desktop
// host, or a recorder in tests). Replies enter through `receiveFromHost`, on whatever thread the
// host uses; they only write settings and send a message.
#include <map>
#include <string>

namespace bridge {

/// The other end of the bridge. Replies are answered on the host's thread, so `send` is called
/// from the game's thread and the host's alike: a port must be safe to call from both.
class HostPort {
public:
    virtual ~HostPort() = default;
    /// One compact JSON text, e.g. {"calling_method_name":"showAd"}.
    virtual void send(const std::string& json) = 0;
};

/// The port messages go to (not owned; nullptr drops them).
void setPort(HostPort* port);
HostPort* port();

using Params = std::map<std::string, std::string>;

/// Sends {"calling_method_name": name} (compact, non-ASCII escaped). An empty name sends nothing.
void SendMessageWithParams(const std::string& name);
/// The same with "calling_method_params": params as a nested object.
void SendMessageWithParams(const std::string& name, const Params& params);

/// Handles one reply text from the host ("returnFromBanner", "returnFromUnity"); any thread.
/// Invalid JSON prints "error: on line %d: %s\n" to standard error and is dropped.
void receiveFromHost(const char* json);

}  // namespace bridge
