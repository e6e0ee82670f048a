#pragma once
// Her look: what the player last chose for the girl and the boy in dress-up, make-up and the nail
// salon, category by category. Each choice is the item's running index in its activity (the
// index the activity's grid gives it, from 0), or nothing when none was chosen; the default
// look chooses nothing, and wearing it changes nothing. Kept in the settings (StoredLook.h) and
// worn by every later scene that shows her (Wear.h).
#include <array>
#include <optional>

namespace look {

/// An item's running index in its category, or nothing chosen.
using Choice = std::optional<int>;

/// Dress-up's six categories: the girl's crown, dress and handbag, the boy's top, trousers and
/// shoes, six items each.
enum Wardrobe { kCrown, kDress, kHandbag, kTop, kTrousers, kShoes, kWardrobeCategories };
constexpr int kWardrobeItems = 6;

/// Make-up's five categories, twelve items each.
enum MakeUp { kLips, kBlush, kEyeShadow, kLenses, kEarrings, kMakeUpCategories };
constexpr int kMakeUpItems = 12;

/// The salon's five nails (finger 1 first), three ring places and twelve items a category.
constexpr int kNails = 5;
constexpr int kRingPlaces = 3;
constexpr int kSalonItems = 12;

struct Nails {
    /// The style of all five nails.
    Choice style;
    /// Each nail's colour, once its painting was done.
    std::array<Choice, kNails> colours{};
    Choice sticker;
    std::array<Choice, kRingPlaces> rings{};
    Choice bracelet;

    bool operator==(const Nails&) const = default;
};

struct Look {
    std::array<Choice, kWardrobeCategories> wardrobe{};
    std::array<Choice, kMakeUpCategories> makeUp{};
    Nails nails;

    bool operator==(const Look&) const = default;
};

}  // namespace look
