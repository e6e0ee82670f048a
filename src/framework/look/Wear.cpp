#include "framework/look/Wear.h"

#include "framework/look/LookPictures.h"

#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <set>
#include <string>
#include <vector>

namespace look {
namespace {

// The look's pictures come with the art; one that is not there is gone without, and the pictures
// she had to go without are told in one line when she is dressed.
class Lacking {
public:
    bool there(const std::string& picture) {
        if (engine::Files::instance().exists(picture)) return true;
        pictures_.push_back(picture);
        return false;
    }
    void tell() const {
        if (pictures_.empty()) return;
        engine::logLine("look", "%zu of her look's pictures are not among the assets (the first \"%s\"): she wears "
                        "the standard parts instead, and a nail, ring, bracelet or sticker without one stays hidden",
                        pictures_.size(), pictures_.front().c_str());
    }

private:
    std::vector<std::string> pictures_;
};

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
void showPiece(engine::Node* girl, const std::string& name, const std::string& picture, Lacking& lacking) {
    auto* piece = dynamic_cast<engine::Sprite*>(findNamed(girl, name));
    if (!piece || !lacking.there(picture)) return;
    piece->setTexture(picture);
    piece->setVisible(true);
}

void showHands(engine::Node* girl, const Nails& nails, Lacking& lacking) {
    for (const std::string side : {"L", "R"}) {
        for (int i = 0; i < kNails; ++i)
            if (nails.style || nails.colours[i])
                showPiece(girl, "nail" + side + std::to_string(i), nailPicture(nails.style, nails.colours[i]), lacking);
        for (int j = 0; j < kRingPlaces; ++j)
            if (nails.rings[j]) showPiece(girl, "ring" + side + std::to_string(j), ringPicture(*nails.rings[j]), lacking);
        if (nails.bracelet) showPiece(girl, "bracelet" + side, braceletPicture(*nails.bracelet), lacking);
        if (nails.sticker) showPiece(girl, "sticker" + side, stickerPicture(*nails.sticker), lacking);
    }
}

// The look's aliases become the only ones. Gives the standard pictures whose stand-in changed or
// went (an earlier look's and this one's): their parts take their pictures again.
std::set<std::string> setAliases(const Look& look, Lacking& lacking) {
    auto& cache = engine::TextureCache::instance();
    std::set<std::string> retake;
    for (const auto& alias : cache.aliases()) retake.insert(alias.first);
    cache.clearAliases();
    for (const Replacement& r : replacements(look)) {
        if (!lacking.there(r.replacement)) continue;
        cache.setAlias(r.standard, r.replacement);
        retake.insert(r.standard);
    }
    return retake;
}

}  // namespace

void usePictures(const Look& look) {
    Lacking untold;
    setAliases(look, untold);
}

void wear(const Look& look, engine::Node* girl, engine::Node* boy) {
    Lacking lacking;
    const std::set<std::string> retake = setAliases(look, lacking);
    if (!retake.empty())
        for (engine::Node* character : {girl, boy}) retakePictures(character, retake);

    show(girl, "crown", look.wardrobe[kCrown]);
    show(girl, "HandBag", look.wardrobe[kHandbag]);
    show(girl, "earing", look.makeUp[kEarrings]);
    show(girl, "eyeShade", look.makeUp[kEyeShadow]);
    if (girl) showHands(girl, look.nails, lacking);
    lacking.tell();
}

void takeOff() { engine::TextureCache::instance().clearAliases(); }

}  // namespace look
