/*
 * Turns a look into JSON text and back, as one object with a group each for wardrobe, make-up and
 * nails. Reading goes through Reader, which takes a bad entry as nothing chosen and notes where it
 * stood, so the rest of the look survives. Writing reads the kept text by the same rules and
 * changes only what differs from it, so members unknown to this code stay in the text.
 */
#include "framework/look/LookText.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <span>

namespace look {
namespace {

// Member names, in category order.
constexpr const char* kWardrobeNames[kWardrobeCategories] = {"crown", "dress", "handbag", "top", "trousers", "shoes"};
constexpr const char* kMakeUpNames[kMakeUpCategories] = {"lips", "blush", "eyeShadow", "lenses", "earrings"};
constexpr const char* kWardrobe = "wardrobe";
constexpr const char* kMakeUp = "makeUp";
constexpr const char* kNailsGroup = "nails";

// Drops the one reference the root holds. Pointers got from json_object_get or json_array_get are
// borrowed from that root and must not be used after it goes.
struct JsonFree {
    void operator()(json_t* value) const { json_decref(value); }
};
using Json = std::unique_ptr<json_t, JsonFree>;

// ----- reading -----

class Reader {
public:
    explicit Reader(std::vector<std::string>& unreadable) : unreadable_(unreadable) {}

    /// A group of ours: an object, or nothing (absent or null) when nothing of it was chosen.
    const json_t* group(const json_t* root, const char* name) {
        const json_t* value = json_object_get(root, name);
        // A damaged group is noted once, by its own name; the null returned makes its members read
        // as absent, so they add no notes of their own.
        if (value && !json_is_null(value) && !json_is_object(value)) {
            unreadable_.push_back(name);
            return nullptr;
        }
        return value;
    }

    // With 6 items, 0 to 5 are accepted, while 6, -1, 2.0 and "2" are noted as unreadable and
    // count as nothing chosen.
    Choice choice(const json_t* value, int items, const std::string& where) {
        if (!value || json_is_null(value)) return std::nullopt;
        if (json_is_integer(value)) {
            const json_int_t item = json_integer_value(value);
            // Compared at jansson's full integer width before the cast, so a huge number cannot
            // wrap into the valid range.
            if (item >= 0 && item < items) return static_cast<int>(item);
        }
        unreadable_.push_back(where);
        return std::nullopt;
    }

    Choice member(const json_t* group, const char* groupName, const char* name, int items) {
        return choice(group ? json_object_get(group, name) : nullptr, items, std::string(groupName) + "." + name);
    }

    /// An array of exactly `into.size()` choices; anything else chose nothing.
    void choices(const json_t* group, const char* name, int items, std::span<Choice> into) {
        const json_t* value = group ? json_object_get(group, name) : nullptr;
        const std::string where = std::string(kNailsGroup) + "." + name;
        if (!value || json_is_null(value)) return;
        // The position tells which nail or ring place a choice belongs to, so an array of another
        // length is refused whole.
        if (!json_is_array(value) || json_array_size(value) != into.size()) {
            unreadable_.push_back(where);
            return;
        }
        // A bad entry costs only its own place, noted for example as "nails.colours[2]".
        for (std::size_t i = 0; i < into.size(); ++i)
            into[i] = choice(json_array_get(value, i), items, where + "[" + std::to_string(i) + "]");
    }

private:
    std::vector<std::string>& unreadable_;
};

Json parsedObject(std::string_view text, std::string* damage) {
    json_error_t error;
    // Takes the length as well, because a string_view need not end in a zero byte.
    Json root(json_loadb(text.data(), text.size(), 0, &error));
    if (!root) {
        if (damage) *damage = std::string("not JSON: ") + error.text;
        return nullptr;
    }
    // A top-level array gets this far, since it is valid JSON.
    if (!json_is_object(root.get())) {
        if (damage) *damage = "not a JSON object";
        return nullptr;
    }
    return root;
}

// ----- writing -----

/// `name`'s group in `root`, made (in place of whatever stood there) when missing.
json_t* groupToWrite(json_t* root, const char* name) {
    json_t* group = json_object_get(root, name);
    if (json_is_object(group)) return group;
    // The root takes over the new object's reference, so the group is fetched again as a borrowed
    // pointer.
    json_object_set_new(root, name, json_object());
    return json_object_get(root, name);
}

// Array places need an explicit null to keep later ones in position; writeMember can delete its
// member instead.
json_t* choiceValue(const Choice& c) { return c ? json_integer(*c) : json_null(); }

void writeMember(json_t* group, const char* name, const Choice& now, const Choice& was) {
    // An unreadable member counts as nothing chosen, so it stays in the text until something is
    // chosen in its place.
    if (now == was) return;
    if (now)
        json_object_set_new(group, name, json_integer(*now));
    else
        json_object_del(group, name);
}

template <std::size_t N>
void writeGroup(json_t* root, const char* group, const char* const (&names)[N], const std::array<Choice, N>& now,
                const std::array<Choice, N>& was) {
    // Leaving early also avoids adding an empty group for a look that did not change.
    if (now == was) return;
    json_t* into = groupToWrite(root, group);
    for (std::size_t i = 0; i < N; ++i) writeMember(into, names[i], now[i], was[i]);
}

template <std::size_t N>
void writeArray(json_t* group, const char* name, const std::array<Choice, N>& now, const std::array<Choice, N>& was) {
    if (now == was) return;
    json_t* array = json_object_get(group, name);
    if (!json_is_array(array) || json_array_size(array) != N) {
        // What stood there could not be read: every place it held read as nothing chosen.
        json_object_set_new(group, name, json_array());
        array = json_object_get(group, name);
        // Filled to N places first, because json_array_set_new can only replace an index that
        // exists.
        for (std::size_t i = 0; i < N; ++i) json_array_append_new(array, json_null());
    }
    for (std::size_t i = 0; i < N; ++i)
        if (now[i] != was[i]) json_array_set_new(array, i, choiceValue(now[i]));
}

void writeNails(json_t* root, const Nails& now, const Nails& was) {
    if (now == was) return;
    json_t* group = groupToWrite(root, kNailsGroup);
    writeMember(group, "style", now.style, was.style);
    writeArray(group, "colours", now.colours, was.colours);
    writeMember(group, "sticker", now.sticker, was.sticker);
    writeArray(group, "rings", now.rings, was.rings);
    writeMember(group, "bracelet", now.bracelet, was.bracelet);
}

}  // namespace

ReadLook readLook(std::string_view text) {
    ReadLook read;
    // Empty text gives the default look with no damage reported, unlike text that fails to parse.
    if (text.empty()) return read;
    const Json root = parsedObject(text, &read.damage);
    if (!root) return read;

    Reader reader(read.unreadable);
    const json_t* wardrobe = reader.group(root.get(), kWardrobe);
    for (int c = 0; c < kWardrobeCategories; ++c)
        read.look.wardrobe[c] = reader.member(wardrobe, kWardrobe, kWardrobeNames[c], kWardrobeItems);
    const json_t* makeUp = reader.group(root.get(), kMakeUp);
    for (int c = 0; c < kMakeUpCategories; ++c)
        read.look.makeUp[c] = reader.member(makeUp, kMakeUp, kMakeUpNames[c], kMakeUpItems);
    const json_t* nails = reader.group(root.get(), kNailsGroup);
    Nails& n = read.look.nails;
    n.style = reader.member(nails, kNailsGroup, "style", kSalonItems);
    reader.choices(nails, "colours", kSalonItems, n.colours);
    n.sticker = reader.member(nails, kNailsGroup, "sticker", kSalonItems);
    reader.choices(nails, "rings", kSalonItems, n.rings);
    n.bracelet = reader.member(nails, kNailsGroup, "bracelet", kSalonItems);
    return read;
}

// If the kept text has crown 2 and an unknown member, choosing crown 4 changes only the crown.
// Choices are written without a range check, so one out of range would be noted as unreadable by
// the next readLook.
std::string lookText(const Look& look, std::string_view kept) {
    const Look was = readLook(kept).look;
    Json root = kept.empty() ? nullptr : parsedObject(kept, nullptr);
    // Text that could not be parsed also read as the default look above, so every choice made is
    // written into the new object.
    if (!root) root.reset(json_object());
    writeGroup(root.get(), kWardrobe, kWardrobeNames, look.wardrobe, was.wardrobe);
    writeGroup(root.get(), kMakeUp, kMakeUpNames, look.makeUp, was.makeUp);
    writeNails(root.get(), look.nails, was.nails);
    char* dumped = json_dumps(root.get(), JSON_COMPACT);
    std::string text = dumped ? dumped : "{}";
    // json_dumps leaves its buffer to the caller, and freeing null after a failed dump does
    // nothing.
    std::free(dumped);
    return text;
}

}  // namespace look
