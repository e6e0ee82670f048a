// What the dress-up scene offers to wear: six categories of six items on two grid pages, three
// for the girl and three for the boy, and how a picked item flies on and lands. An item is a
// folder of pictures, one for each part of the character it covers; the item that lands is kept
// in her look (framework/look), which the later scenes of the night show.
#include "games/dressup/GamePlaySceneDressUp.h"

#include "framework/Steps.h"
#include "framework/look/StoredLook.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Thumbnails sit on three slots of the grid, in the grid's own space.
const std::vector<engine::Vec2> kSlotPositions{{92.66f, 48.52f}, {288.66f, 43.52f}, {484.66f, 49.52f}};
constexpr int kThumbnailZ = 3;

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kPickVoices = "sounds/orlo/Dress-Up-Scene/Speaking/";
constexpr const char* kLandingVoices = "sounds/orlo/Dress-Up-Scene/";
constexpr int kPickVoiceCount = 3;
constexpr int kLandingVoiceCount = 5;
constexpr int kLayoutParticleCount = 4;

// The parts that receive pictures, looked up once, child by child, from the layout root.
struct Part {
    const char* name;
    const char* path;
};
constexpr Part kParts[] = {
    {"crown", "girl/MainBone/BodyBone/faceBone/hairBone/crown"},
    {"dress1", "girl/MainBone/BodyBone/upperDressBone/dress1"},
    {"HandBag", "girl/MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/HandBag"},
    {"dress2", "girl/MainBone/BodyBone/DownDressBone/dress2"},
    {"leftHand1", "girl/MainBone/BodyBone/leftHandBone1/leftHand1"},
    {"leftuppercloth", "girl/MainBone/BodyBone/leftHandBone1/leftuppercloth"},
    {"RightHand1", "girl/MainBone/BodyBone/RightHandBone1/RightHand1"},
    {"BodyPart3", "boy/MainBone/BodyBone/BodyPart3"},
    {"leftArm1", "boy/MainBone/BodyBone/leftArmBone1/leftArm1"},
    {"leftArm2", "boy/MainBone/BodyBone/leftArmBone1/leftArmBone2/leftArm2"},
    {"RightArm1", "boy/MainBone/BodyBone/RightArmBone1/RightArm1"},
    {"RightArm2", "boy/MainBone/BodyBone/RightArmBone1/RightArmBone2/RightArm2"},
    {"Leftleg1", "boy/MainBone/leftlegBone1/Leftleg1"},
    {"Leftleg2", "boy/MainBone/leftlegBone1/leftlegBone2/Leftleg2"},
    {"Leftleg3", "boy/MainBone/leftlegBone1/leftlegBone2/leftlegBone3/Leftleg3"},
    {"Rightleg1", "boy/MainBone/RightlegBone1/Rightleg1"},
    {"Rightleg2", "boy/MainBone/RightlegBone1/RightlegBone2/Rightleg2"},
    {"Rightleg3", "boy/MainBone/RightlegBone1/RightlegBone2/RightlegBone3/Rightleg3"},
};

// A further picture of an item: the part it goes on and its file inside the item's folder.
struct FurtherPicture {
    const char* part;
    const char* file;
};

// Category c's items live in "dressUp/item_<c>/"; item i's pictures are named from
// "dressUp/item_<c>/<i>" on. The first picture flies and lands on the target; the further ones
// go on the other parts the item covers.
struct Category {
    bool girls;
    const char* target;
    const char* firstPicture;
    const char* animation;  // the character's gesture when the item lands
    float backToBreath;     // seconds until the character breathes again
    std::vector<FurtherPicture> further;
};
const Category kWardrobe[GamePlaySceneDressUp::kCategories] = {
    {true, "crown", ".png", "crown", 2.0f, {}},
    {true, "dress1", "/0.png", "dress", 3.33f,
     {{"dress2", "/1.png"}, {"leftHand1", "/left/0.png"}, {"leftuppercloth", "/left/1.png"},
      {"RightHand1", "/right/0.png"}}},
    {true, "HandBag", ".png", "bag", 5.0f, {}},
    {false, "BodyPart3", "/0.png", "speaking", 5.0f,
     {{"leftArm1", "/left/0.png"}, {"leftArm2", "/left/1.png"}, {"RightArm1", "/right/0.png"},
      {"RightArm2", "/right/1.png"}}},
    {false, "Leftleg1", "/left/0.png", "pent", 2.0f,
     {{"Leftleg2", "/left/1.png"}, {"Rightleg1", "/right/0.png"}, {"Rightleg2", "/right/1.png"}}},
    {false, "Leftleg3", "/0.png", "shoe", 2.0f, {{"Rightleg3", "/1.png"}}},
};

std::string folderOf(int category) { return "dressUp/item_" + std::to_string(category) + "/"; }

std::string itemFolder(int category, int item) { return folderOf(category) + std::to_string(item); }

}  // namespace

engine::Sprite* GamePlaySceneDressUp::wardrobeTarget(int category) const {
    return category >= 0 && category < kCategories ? targets_[category] : nullptr;
}

engine::Sprite* GamePlaySceneDressUp::wardrobePart(const std::string& name) const {
    for (std::size_t i = 0; i < std::size(kParts); ++i)
        if (name == kParts[i].name) return wardrobe_[i];
    return nullptr;
}

void GamePlaySceneDressUp::makeThumbnails() {
    ItemGrid::makeThumbnails(
        kSlotPositions,
        [](int category, int index) { return folderOf(category) + "small/" + std::to_string(index) + ".png"; },
        kThumbnailZ);
}

void GamePlaySceneDressUp::findWardrobe() {
    for (const Part& part : kParts) wardrobe_.push_back(engine::layout::find<engine::Sprite>(root_, part.path));
    for (int c = 0; c < kCategories; ++c) targets_[c] = wardrobePart(kWardrobe[c].target);
}

void GamePlaySceneDressUp::openWardrobe(int category) {
    playEffect(kSelectionSound);
    openCategory(category);
}

void GamePlaySceneDressUp::pickItem(const Pick& pick) {
    // Who speaks follows the view; in the second after a switch both do.
    if (boyViewOn) playEffect(randomLine(kPickVoices, kPickVoiceCount));
    if (girlViewOn) playEffect(randomLine(kPickVoices, kPickVoiceCount, 0, "g.mp3"));
    itemPath_ = itemFolder(currentCategory, pick.index) + kWardrobe[currentCategory].firstPicture;
    updateTexture(currentCategory, itemPath_, pick.thumbnail, targets_[currentCategory], pick.index);
    gridFunOut();
}

void GamePlaySceneDressUp::itemLanded(const minigame::ItemFlight& flight) {
    playEffect(randomLine(kLandingVoices, kLandingVoiceCount));
    const std::string particle = "Particle_" + std::to_string(std::rand() % kLayoutParticleCount);
    engine::layout::find<engine::ParticleEmitter>(root_, particle)->restart();

    if (flight.category >= 0 && flight.category < kCategories) {
        const Category& category = kWardrobe[flight.category];
        engine::Timeline* character = category.girls ? girlTimeline_ : boyTimeline_;
        character->play(category.animation, false);
        runAction(framework::steps({
            framework::wait(category.backToBreath),
            framework::call([character] { character->play("Breath", true); }),
        }));
        for (const FurtherPicture& picture : category.further)
            wardrobePart(picture.part)->setTexture(itemFolder(flight.category, flight.index) + picture.file);
        // Worn from the moment it lands: a pick still in the air is not on her yet.
        look::record([&flight](look::Look& l) { l.wardrobe[flight.category] = flight.index; });
    }
    putItemOn(flight);
}
