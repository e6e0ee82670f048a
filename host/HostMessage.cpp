/*
 * Translates between the bridge's JSON text and C++ values with jansson: incoming text is checked
 * and copied into a `HostMessage`, so nothing points into the freed tree, and replies are built as
 * a tree and then printed.
 */
#include "HostMessage.h"

#include <jansson.h>

#include <memory>

namespace host {
namespace {

struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

}  // namespace

std::optional<HostMessage> parseHostMessage(const std::string& json) {
    json_error_t error;
    JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    if (!root || !json_is_object(root.get())) return std::nullopt;
    // A borrowed reference, owned by `root`; a missing member gives null, which the string check
    // rejects.
    json_t* name = json_object_get(root.get(), "calling_method_name");
    if (!json_is_string(name)) return std::nullopt;

    HostMessage message;
    message.name.assign(json_string_value(name), json_string_length(name));
    json_t* params = json_object_get(root.get(), "calling_method_params");
    if (json_is_object(params)) {
        const char* key;
        json_t* value;
        json_object_foreach(params, key, value) {
            // Parameters of other types are skipped without rejecting the message.
            if (json_is_string(value))
                message.params[key].assign(json_string_value(value), json_string_length(value));
        }
    }
    return message;
}

std::string replyText(const std::string& name, const std::string& bundleId) {
    JsonPtr params(json_object());
    json_object_set_new(params.get(), "bundleid", json_stringn(bundleId.data(), bundleId.size()));
    JsonPtr root(json_object());
    json_object_set_new(root.get(), "calling_method_name", json_stringn(name.data(), name.size()));
    // Unlike the `_new` calls, this takes its own reference, because `params` still releases the
    // one it holds.
    json_object_set(root.get(), "calling_method_params", params.get());
    // jansson allocates the text with malloc by default, hence `free`; a failed dump gives an
    // empty string.
    std::unique_ptr<char, decltype(&free)> text(
        json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII | JSON_PRESERVE_ORDER), &free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace host
