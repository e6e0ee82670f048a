#include "framework/look/Wear.h"

#include "framework/look/LookPictures.h"

#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <set>
#include <string>

namespace look {
namespace {

// The look's pictures come with the art; until one is there she goes without it, told once.
bool pictureThere(const std::string& picture, const std::string& instead) {
    if (engine::Files::instance().exists(picture)) return true;
    static std::set<std::string> told;
    if (told.insert(picture).second)
        engine::logLine("look", "no picture \"%s\" among the assets; %s", picture.c_str(), instead.c_str());
    return false;
}

engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// A part takes its picture again by the name it was given, which the cache now resolves anew.
void retakePictures(engine::Node* node, const std::set<std::string>& names) {
    if (!node) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && names.count(sprite->imageName()))
        sprite->setTexture(sprite->imageName());
    for (engine::Node* child : node->getChildren()) retakePictures(child, names);
}

void show(engine::Node* girl, const char* part, const Choice& chosen) {
    if (!chosen) return;
    if (engine::Node* node = findNamed(girl, part)) node->setVisible(true);
}

// A piece of the hand: shown with its picture, or left hidden when it has none.
void showPiece(engine::Node* girl, const std::string& name, const std::string& picture) {
    auto* piece = dynamic_cast<engine::Sprite*>(findNamed(girl, name));
    if (!piece || !pictureThere(picture, "\"" + name + "\" stays hidden")) return;
    piece->setTexture(picture);
    piece->setVisible(true);
}

void showHands(engine::Node* girl, const Nails& nails) {
    for (const char* side : {"L", "R"}) {
        for (int i = 0; i < kNails; ++i)
            if (nails.style || nails.colours[i])
                showPiece(girl, "nail" + std::string(side) + std::to_string(i), nailPicture(nails.style, nails.colours[i]));
        for (int j = 0; j < kRingPlaces; ++j)
            if (nails.rings[j]) showPiece(girl, "ring" + std::string(side) + std::to_string(j), ringPicture(*nails.rings[j]));
        if (nails.bracelet) showPiece(girl, "bracelet" + std::string(side), braceletPicture(*nails.bracelet));
        if (nails.sticker) showPiece(girl, "sticker" + std::string(side), stickerPicture(*nails.sticker));
    }
}

}  // namespace

void wear(const Look& look, engine::Node* girl, engine::Node* boy) {
    auto& cache = engine::TextureCache::instance();
    // The look's aliases are the only ones: those of an earlier look go, and their parts are
    // given their own pictures back unless this look replaces them too.
    std::set<std::string> retake;
    for (const auto& alias : cache.aliases()) retake.insert(alias.first);
    cache.clearAliases();
    for (const Replacement& r : replacements(look)) {
        if (!pictureThere(r.replacement, "she wears \"" + r.standard + "\"")) continue;
        cache.setAlias(r.standard, r.replacement);
        retake.insert(r.standard);
    }
    if (!retake.empty())
        for (engine::Node* character : {girl, boy}) retakePictures(character, retake);

    show(girl, "crown", look.wardrobe[kCrown]);
    show(girl, "HandBag", look.wardrobe[kHandbag]);
    show(girl, "earing", look.makeUp[kEarrings]);
    show(girl, "eyeShade", look.makeUp[kEyeShadow]);
    if (girl) showHands(girl, look.nails);
}

void takeOff() { engine::TextureCache::instance().clearAliases(); }

}  // namespace look
