// Her look through the night, scene by scene, on the layouts the build made: the dinner date (both
// of them), shopping, the dance stage and the board's intro show what the settings keep, part by
// part, and a timeline that switches her mouth as she talks keeps the look's lips. The look's
// pictures are copies of the standard ones under the look's names, so the scenes do not wait for
// the art.
#include "Harness.h"
#include "app/AssetFolders.h"

#include "framework/look/LookPictures.h"
#include "framework/look/StoredLook.h"
#include "frontend/GamePlaySceneSelection.h"
#include "frontend/MainMenu.h"
#include "games/dancestage/GamePlaySceneStage.h"
#include "games/dinnerdate/GamePlaySceneEating.h"
#include "games/shopping/GamePlaySceneShopping.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <filesystem>

namespace gametest {
namespace {

// The adjacent string literals join at compile time, so MOONVALE_BUILD_DIR has to be defined as a
// string literal by the build.
const std::string kBuilt = MOONVALE_BUILD_DIR "/assets";

// Bone paths of the standard rig, from the character's node.
constexpr const char* kCrown = "MainBone/BodyBone/faceBone/hairBone/crown";
// These paths name nodes, not pictures, so a path still finds its part after a timeline or the
// look has changed what the part shows.
constexpr const char* kDress = "MainBone/BodyBone/upperDressBone/dress1";
constexpr const char* kHandBag = "MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/HandBag";
constexpr const char* kEarrings = "MainBone/BodyBone/faceBone/EarringBone/earing";
constexpr const char* kEyeShade = "MainBone/BodyBone/faceBone/eyeShade";
constexpr const char* kLips = "MainBone/BodyBone/faceBone/lipBone/lip1Dummy";
// Looked up on the boy, unlike the paths above, which are used on the girl.
constexpr const char* kTop = "MainBone/BodyBone/BodyPart3";

// Each number is an item within its category, and both turn up in the picture's path: kDress = 4
// gives wardrobe/1/4/dress1.png, and kLips = 5 gives makeUp/0/5/lip1Dummy.png. Changing a number
// here means changing the paths the tests expect.
look::Look nightOut() {
    look::Look l;
    l.wardrobe[look::kCrown] = 2;
    l.wardrobe[look::kDress] = 4;
    l.wardrobe[look::kHandbag] = 1;
    l.wardrobe[look::kTop] = 3;
    l.makeUp[look::kLips] = 5;
    l.makeUp[look::kEyeShadow] = 2;
    l.makeUp[look::kEarrings] = 7;
    return l;
}

class LookWorn : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The test's own folder is the asset root and the built assets are search paths, so look
        // pictures can be added without writing into the build.
        assets = folder / "assets";
        auto& files = engine::Files::instance();
        files.setAssetRoot(assets.string());
        files.clearSearchPaths();
        files.addSearchPath(kBuilt);
        for (const char* f : app::kSearchFolders) files.addSearchPath(kBuilt + "/" + f);
        // A fatal failure in SetUp makes the test framework skip the test body, so an unbuilt
        // asset folder is reported here and not as a row of failed part checks.
        ASSERT_TRUE(assetsPresent({"Eating.csb", "Shopping.csb", "dance.csb", "selection.csb", "characters/girl/crown.png"}));
    }

    /// The player chose `l` earlier: it is in the settings, and its pictures among the assets.
    void chose(const look::Look& l) {
        // For crown 2 this copies characters/girl/crown.png to
        // characters/look/wardrobe/0/2/crown.png under the test's folder. The two files hold the
        // same image, so the tests tell them apart by path alone.
        for (const look::Replacement& r : look::replacements(l)) {
            const std::filesystem::path to = assets / r.replacement;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(engine::Files::instance().resolve(r.standard), to,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The whole kept look is overwritten, so categories that `l` leaves unset end up not
        // chosen.
        look::record([&](look::Look& kept) { kept = l; });
    }

    // Depth first, a node before its children: where several nodes share a name, the earliest in
    // tree order wins. Null in or no match gives null.
    static engine::Node* findDeep(engine::Node* from, const std::string& name) {
        if (!from) return nullptr;
        if (from->getName() == name) return from;
        for (engine::Node* child : from->getChildren())
            if (engine::Node* n = findDeep(child, name)) return n;
        return nullptr;
    }
    /// The first node named `name` in the running scene.
    engine::Node* character(const std::string& name) const {
        engine::Node* node = findDeep(runningLayer(), name);
        // An ASSERT cannot be used in a function that returns a value, so a missing node is
        // recorded as a failure and null still goes back to the caller.
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    // Null when the path leads to no sprite; tests that call straight through the result need the
    // path to exist in that layout.
    static engine::Sprite* part(engine::Node* character, const char* path) {
        return dynamic_cast<engine::Sprite*>(engine::layout::lookup(character, path));
    }
    /// The file a part shows.
    static std::string shows(engine::Node* character, const char* path) {
        engine::Sprite* sprite = part(character, path);
        // A missing part yields a readable text instead of a path, so the comparison fails with
        // the bone path in its message; a sprite without a texture yields an empty string.
        if (!sprite) return "no part " + std::string(path);
        return sprite->getTexture() ? sprite->getTexture()->path() : "";
    }
    // A plain join that does not look for the file, whereas standard() asks the engine to resolve
    // the name as it would for a sprite.
    std::string lookPicture(const std::string& name) const { return (assets / name).string(); }
    static std::string standard(const std::string& name) { return engine::Files::instance().resolve(name); }

    std::filesystem::path assets;
};

TEST_F(LookWorn, TheDinnerDateSeatsHerAndHimInTheirLookAndHerLipsKeepItAsSheTalks) {
    // The look is stored before the scene is created, so the scene finds it in the settings while
    // it is being built.
    chose(nightOut());
    runFirstScene(GamePlaySceneEating::createScene());
    auto* scene = dynamic_cast<GamePlaySceneEating*>(runningLayer());
    ASSERT_NE(scene, nullptr);
    engine::Node* girl = engine::layout::lookup(scene->layoutRoot(), "PartTwoBg/Girl");
    engine::Node* boy = engine::layout::lookup(scene->layoutRoot(), "PartTwoBg/boy");

    EXPECT_EQ(shows(girl, kDress), lookPicture("characters/look/wardrobe/1/4/dress1.png"));
    EXPECT_EQ(shows(girl, kCrown), lookPicture("characters/look/wardrobe/0/2/crown.png"));
    EXPECT_TRUE(part(girl, kCrown)->isVisible());
    EXPECT_TRUE(part(girl, kHandBag)->isVisible());
    EXPECT_TRUE(part(girl, kEarrings)->isVisible());
    EXPECT_TRUE(part(girl, kEyeShade)->isVisible());
    EXPECT_EQ(shows(girl, kEyeShade), lookPicture("characters/look/makeUp/2/2/eyeShade.png"));
    EXPECT_EQ(shows(boy, kTop), lookPicture("characters/look/wardrobe/3/3/BodyPart3.png"));
    // The closed mouth is checked first, so the open one below is known to come from the timeline.
    EXPECT_EQ(shows(girl, kLips), lookPicture("characters/look/makeUp/0/5/lip1Dummy.png"));

    // Her first expression opens her mouth: the timeline names the standard picture, the cache
    // hands out the look's.
    scene->timeline(GamePlaySceneEating::Animated::GirlAction)->play("GirlExpress0", false);
    // Gives the timeline time to reach the key that swaps the mouth.
    advance(0.5);
    // The name shows that the timeline did switch the picture, and the path below shows that the
    // look's file answered to that name; either check alone would miss half of it.
    EXPECT_EQ(part(girl, kLips)->imageName(), "characters/girl/lip1Dummy_open.png");
    EXPECT_EQ(shows(girl, kLips), lookPicture("characters/look/makeUp/0/5/lip1Dummy_open.png"));
    EXPECT_TRUE(storyOf({"missing"}).empty());
}

TEST_F(LookWorn, TheDefaultLookLeavesEveryPartAsItsLayoutDrawsIt) {
    runFirstScene(GamePlaySceneEating::createScene());
    auto* scene = dynamic_cast<GamePlaySceneEating*>(runningLayer());
    ASSERT_NE(scene, nullptr);
    int parts = 0;
    // A std::function, because the lambda calls itself. The ASSERT inside leaves only the current
    // call, so the walk goes on with the node's siblings.
    std::function<void(engine::Node*)> check = [&](engine::Node* node) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && !sprite->imageName().empty()) {
            ++parts;
            ASSERT_NE(sprite->getTexture(), nullptr) << sprite->imageName();
            EXPECT_EQ(sprite->getTexture()->path(), standard(sprite->imageName()));
        }
        for (engine::Node* child : node->getChildren()) check(child);
    };
    for (const char* who : {"PartTwoBg/Girl", "PartTwoBg/boy"}) check(engine::layout::lookup(scene->layoutRoot(), who));
    // Keeps the walk from passing by having compared next to nothing.
    EXPECT_GT(parts, 40);
    engine::Node* girl = engine::layout::lookup(scene->layoutRoot(), "PartTwoBg/Girl");
    for (const char* hidden : {kCrown, kHandBag, kEarrings, kEyeShade}) EXPECT_FALSE(part(girl, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(engine::TextureCache::instance().aliases().empty());
}

TEST_F(LookWorn, ShoppingShowsHerWithHerBagAndEarrings) {
    chose(nightOut());
    runFirstScene(GamePlaySceneShopping::createScene());
    engine::Node* girl = character("Girl");
    EXPECT_TRUE(part(girl, kHandBag)->isVisible());
    EXPECT_EQ(shows(girl, kHandBag), lookPicture("characters/look/wardrobe/2/1/HandBag.png"));
    EXPECT_TRUE(part(girl, kEarrings)->isVisible());
    EXPECT_EQ(shows(girl, kEarrings), lookPicture("characters/look/makeUp/4/7/earing.png"));
    EXPECT_EQ(shows(girl, kDress), lookPicture("characters/look/wardrobe/1/4/dress1.png"));
}

TEST_F(LookWorn, TheDanceStageShowsHerInHerCrownAndDress) {
    chose(nightOut());
    runFirstScene(GamePlaySceneStage::createScene());
    // The node's name is spelt this way in the layout, and the search needs an exact match.
    engine::Node* girl = character("charcter");
    EXPECT_TRUE(part(girl, kCrown)->isVisible());
    EXPECT_EQ(shows(girl, kCrown), lookPicture("characters/look/wardrobe/0/2/crown.png"));
    EXPECT_EQ(shows(girl, kDress), lookPicture("characters/look/wardrobe/1/4/dress1.png"));
    EXPECT_EQ(shows(girl, kEarrings), lookPicture("characters/look/makeUp/4/7/earing.png"));
}

TEST_F(LookWorn, TheBoardsIntroShowsBothAndTheMainMenuAfterItDrawsHerAsItsOwn) {
    chose(nightOut());
    runFirstScene(GamePlaySceneSelection::createScene());
    engine::Node* girl = character("girl");
    engine::Node* boy = character("boy");
    EXPECT_TRUE(part(girl, kCrown)->isVisible());
    EXPECT_EQ(shows(girl, kCrown), lookPicture("characters/look/wardrobe/0/2/crown.png"));
    EXPECT_EQ(shows(boy, kTop), lookPicture("characters/look/wardrobe/3/3/BodyPart3.png"));

    engine::Director::instance().replaceScene(MainMenu::createScene());
    // A frame runs before the search, so that the running layer is the menu's. The girl and boy
    // pointers above belong to the replaced scene and must not be used from here on.
    frames(1);
    engine::Node* menuGirl = character("MainCH");
    // The settings still hold dress 4 and handbag 1 at this point, so the standard dress and the
    // hidden bag show that the menu does not take up the stored look.
    EXPECT_EQ(shows(menuGirl, kDress), standard("characters/girl/dress1.png"));
    EXPECT_FALSE(part(menuGirl, kHandBag)->isVisible());
}

}  // namespace
}  // namespace gametest
