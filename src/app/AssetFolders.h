#pragma once
// The folders asset names are looked up in, behind the asset root, in this order: a name found in
// two of them resolves to the earlier one.
#include <array>

namespace app {

inline constexpr std::array<const char*, 6> kSearchFolders{"Armatures", "misc",     "scenes",
                                                           "sounds",    "starsPop", "promotion"};

}  // namespace app
