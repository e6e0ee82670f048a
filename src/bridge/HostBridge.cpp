/*
 * Turns outgoing messages into JSON text for the current port and routes the host's replies to
 * their handlers. Outbound, both public overloads meet in send, which encodes, traces and passes
 * the text on; inbound, receiveFromHost traces and parses the text, and dispatch checks its shape
 * before calling a handler. The two paths share just the port pointer and hold no lock, so a
 * banner reply can answer through send while its own dispatch is still running.
 */
#include "bridge/HostBridge.h"

#include "bridge/BundleId.h"
#include "bridge/Messages.h"
#include "bridge/Replies.h"

#include <engine/Log.h>
#include <engine/Trace.h>

#include <jansson.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace bridge {
namespace {

// Replies arrive on the host's thread and answer from there, so the port is read and swapped
// atomically; the port itself must take sends from any thread.
std::atomic<HostPort*> currentPort{nullptr};

struct JsonFree {
    void operator()(json_t* j) const { json_decref(j); }
};
using Json = std::unique_ptr<json_t, JsonFree>;

json_t* jsonText(const std::string& s) { return json_stringn(s.data(), s.size()); }

/// The message as one compact, ASCII-only JSON text; "" when a text is not valid UTF-8.
std::string encode(const std::string& name, const Params* params) {
    Json root(json_object());
    if (json_object_set_new(root.get(), messages::nameMember, jsonText(name)) != 0) return {};
    if (params) {
        json_t* nested = json_object();
        // json_object_set_new takes over the reference even when it fails, so nested needs no
        // release of its own and stays usable below for as long as root lives.
        if (json_object_set_new(root.get(), messages::paramsMember, nested) != 0) return {};
        // jsonText gives null for invalid UTF-8 and the insert then fails, so one bad key or value
        // drops the whole message.
        for (const auto& [key, value] : *params)
            if (json_object_setn_new(nested, key.data(), key.size(), jsonText(value)) != 0) return {};
    }
    char* dumped = json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII);
    if (!dumped) return {};
    std::string text(dumped);
    std::free(dumped);
    return text;
}

void send(const std::string& name, const Params* params) {
    if (name.empty()) return;
    const std::string text = encode(name, params);
    if (text.empty()) {
        engine::logLine("bridge", "message \"%s\" holds text that is not UTF-8; not sent",
                        engine::escapedForLog(name).c_str());
        return;
    }
    engine::trace::Event("send").text("text", text).emit();
    // One load serves both the null test and the call, so a concurrent setPort(nullptr) cannot
    // slip between them; a replaced port must still outlive a send in progress.
    if (HostPort* p = currentPort.load()) p->send(text);
}

/// A member's text, or nullptr when it is missing or not a text.
const json_t* textMember(const json_t* object, const char* key) {
    const json_t* m = json_object_get(object, key);
    return json_is_string(m) ? m : nullptr;
}

void dispatch(const json_t* root) {
    if (!json_is_object(root)) {
        engine::logLine("bridge", "host reply is not a JSON object; ignored");
        return;
    }
    const json_t* name = textMember(root, messages::nameMember);
    const json_t* params = json_object_get(root, messages::paramsMember);
    const json_t* bundle = json_is_object(params) ? textMember(params, messages::bundleId) : nullptr;
    if (!name || !bundle) {
        engine::logLine("bridge", "host reply lacks a text \"%s\" or \"%s\".\"%s\"; ignored",
                        messages::nameMember, messages::paramsMember, messages::bundleId);
        return;
    }
    const std::string_view method(json_string_value(name), json_string_length(name));
    // With the name "returnFromBanner" and the bundleid "90", n becomes 90 and
    // onReturnFromBanner(90) runs.
    const int n = parseBundleId({json_string_value(bundle), json_string_length(bundle)});
    if (method == messages::returnFromBanner) {
        onReturnFromBanner(n);
    } else if (method == messages::returnFromUnity) {
        onReturnFromUnity(n);
    } else {
        engine::logLine("bridge", "no handler for host reply \"%s\"; ignored", engine::escapedForLog(method).c_str());
    }
}

}  // namespace

void setPort(HostPort* port) { currentPort.store(port); }
HostPort* port() { return currentPort.load(); }

void SendMessageWithParams(const std::string& name) { send(name, nullptr); }
void SendMessageWithParams(const std::string& name, const Params& params) { send(name, &params); }

void receiveFromHost(const char* json) {
    const char* text = json ? json : "";
    engine::trace::Event("recv").text("text", text).emit();
    json_error_t error;
    // Flags of 0 let an array through as the root, so dispatch still has to check for an object.
    Json root(json_loads(text, 0, &error));
    if (!root) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    dispatch(root.get());
}

}  // namespace bridge
