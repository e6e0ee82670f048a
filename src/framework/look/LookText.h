#pragma once
// The look as the settings keep it: one JSON object of three groups, each member an item's
// running index (docs/formats.md, "Her look"):
//   {"wardrobe":{"crown":2,"top":0},"makeUp":{"lips":4,"lenses":1},
//    "nails":{"style":3,"colours":[1,null,null,null,null],"rings":[null,4,null],"bracelet":1}}
// A member that is absent or null chose nothing. Reading is forgiving, and writing keeps what it
// does not know, so a look written by a later game survives this one:
//  - a text that is not one JSON object is damaged: it reads as the default look;
//  - a member of ours whose value names no item (a number out of range, a text, an array of
//    another length) reads as not chosen and is named in `unreadable`; the rest stay;
//  - members of our own groups and of the object that this game does not know are not read,
//    and are kept as they are when the look is written again.
#include "framework/look/Look.h"

#include <string>
#include <string_view>
#include <vector>

namespace look {

struct ReadLook {
    Look look;
    /// Why the whole text could not be read ("" when it could, or was empty: never kept).
    std::string damage;
    /// The members of ours that could not be read, as "wardrobe.crown".
    std::vector<std::string> unreadable;
};

ReadLook readLook(std::string_view text);

/// The text that keeps `look` in place of `kept` (the text kept until now; "" for none). Only the
/// members where `look` differs from what `kept` reads as are written, so whatever else `kept`
/// holds (members this game does not know, values it cannot read) stays as it was; a damaged
/// `kept` is started afresh.
std::string lookText(const Look& look, std::string_view kept = {});

}  // namespace look
