// The stored look (the setting "look"), as the settings hand it over: read, then stored again
// with one choice changed, as every choice stores it. Whatever the text, what is stored must be
// one JSON object that reads back as the look it stores, with every member the text held that
// the game does not read still there: a look that did not would be lost, or lose what a later
// game wrote, at the player's next choice.
#include "framework/look/LookText.h"

#include <jansson.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* why, const std::string& detail) {
    std::fprintf(stderr, "fuzz_look: %s: %s\n", why, detail.c_str());
    std::abort();
}

// Top-level members that are none of ours.
constexpr const char* kOurs[] = {"wardrobe", "makeUp", "nails"};
bool ours(const char* key) {
    for (const char* name : kOurs)
        if (std::string(key) == name) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const look::ReadLook read = look::readLook(text);
    look::Look changed = read.look;
    const int first = size > 0 ? data[0] : 0;
    changed.wardrobe[first % look::kWardrobeCategories] = first % look::kWardrobeItems;
    changed.nails.colours[first % look::kNails] = first % look::kSalonItems;

    const std::string stored = look::lookText(changed, text);
    const look::ReadLook again = look::readLook(stored);
    if (!again.damage.empty()) fail("what is stored does not read", stored);
    if (!(again.look == changed)) fail("what is stored reads as another look", text + " -> " + stored);

    if (!read.damage.empty() || text.empty()) return 0;
    json_error_t error;
    json_t* before = json_loadb(text.data(), text.size(), 0, &error);
    json_t* after = json_loadb(stored.data(), stored.size(), 0, &error);
    const char* key;
    json_t* value;
    json_object_foreach(before, key, value) {
        if (!ours(key) && !json_equal(value, json_object_get(after, key))) fail("a member the game does not know was lost", key);
    }
    json_decref(before);
    json_decref(after);
    return 0;
}
