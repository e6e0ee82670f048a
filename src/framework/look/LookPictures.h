#pragma once
// The pictures a look is worn with. Every scene that shows her outside the three activities that
// choose it builds her and him from the standard rig, whose parts are the pictures
// "characters/girl/<part>.png" and "characters/boy/<part>.png". A chosen item has a picture for
// each part it covers, under "characters/look/...", centred where the part's own picture is (the
// part's sprite is centre-anchored and takes the picture's size, so a larger one fits the rig):
// the look replaces standard pictures by name, so a timeline that switches
// a part's picture (her mouth as she talks) switches to the look's own. The nails, rings, bracelet
// and sticker are pieces of the rig hidden at rest that take the look's picture and are shown.
#include "framework/look/Look.h"

#include <string>
#include <vector>

namespace look {

/// A standard part picture and the look's picture that stands in for it.
struct Replacement {
    std::string standard;
    std::string replacement;
};

/// Every replacement `look` makes, item by item in category order (wardrobe, then make-up).
std::vector<Replacement> replacements(const Look& look);

/// The picture of a nail of `style` and `colour`; nothing chosen reads "plain" and "bare".
std::string nailPicture(const Choice& style, const Choice& colour);
std::string ringPicture(int item);
std::string braceletPicture(int item);
std::string stickerPicture(int item);

}  // namespace look
