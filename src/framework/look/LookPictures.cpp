#include "framework/look/LookPictures.h"

namespace look {
namespace {

constexpr const char* kGirl = "characters/girl/";
constexpr const char* kBoy = "characters/boy/";

// The parts each wardrobe category covers: the girl's for crown, dress and handbag, the boy's for
// top, trousers and shoes.
const std::vector<std::string> kWardrobeParts[kWardrobeCategories] = {
    {"crown"},
    {"dress1", "dress2", "leftHand1", "leftuppercloth", "RightHand1"},
    {"HandBag"},
    {"BodyPart3", "leftArm1", "leftArm2", "RightArm1", "RightArm2"},
    {"Leftleg1", "Leftleg2", "Rightleg1", "Rightleg2"},
    {"Leftleg3", "Rightleg3"},
};

// The girl's face pictures each make-up category covers: her mouth in all three of the shapes
// her timelines give it, and the shut lid that shows the eye shadow.
const std::vector<std::string> kMakeUpParts[kMakeUpCategories] = {
    {"lip1Dummy", "lip1Dummy_open", "lip1Dummy_o"},
    {"chickShade"},
    {"eyeShade", "eyeclose2"},
    {"len"},
    {"earing"},
};

std::string item(const char* folder, int category, int index) {
    return std::string("characters/look/") + folder + "/" + std::to_string(category) + "/" + std::to_string(index) + "/";
}

}  // namespace

std::vector<Replacement> replacements(const Look& look) {
    std::vector<Replacement> out;
    for (int c = 0; c < kWardrobeCategories; ++c) {
        if (!look.wardrobe[c]) continue;
        const char* rig = c < kTop ? kGirl : kBoy;
        for (const std::string& part : kWardrobeParts[c])
            out.push_back({rig + part + ".png", item("wardrobe", c, *look.wardrobe[c]) + part + ".png"});
    }
    for (int c = 0; c < kMakeUpCategories; ++c) {
        if (!look.makeUp[c]) continue;
        for (const std::string& part : kMakeUpParts[c])
            out.push_back({kGirl + part + ".png", item("makeUp", c, *look.makeUp[c]) + part + ".png"});
    }
    return out;
}

std::string nailPicture(const Choice& style, const Choice& colour) {
    return "characters/look/nails/" + (style ? std::to_string(*style) : std::string("plain")) + "/" +
           (colour ? std::to_string(*colour) : std::string("bare")) + ".png";
}

std::string ringPicture(int item) { return "characters/look/rings/" + std::to_string(item) + ".png"; }

std::string braceletPicture(int item) { return "characters/look/bracelet/" + std::to_string(item) + ".png"; }

std::string stickerPicture(int item) { return "characters/look/sticker/" + std::to_string(item) + ".png"; }

}  // namespace look
