#pragma once
// The game's indexed names: a fixed prefix, a decimal number and a suffix ("itemAni" + 3,
// "sounds/NailApply/" + 2 + ".mp3"), as the asset files number their nodes, animations and sounds.
#include <string>

namespace framework {

inline std::string numbered(const std::string& prefix, int n, const std::string& suffix = {}) {
    return prefix + std::to_string(n) + suffix;
}

}  // namespace framework
