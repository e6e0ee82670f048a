// Wearing a look on a standard-rig girl and boy, on small trees built here: the chosen pictures
// stand in for the standard ones by name, the pieces hidden at rest that the look chooses are
// shown, a piece the tree lacks is left out quietly, and a look picture the assets lack leaves the
// standard part, told in one line each time she is dressed. The look's pictures are copies of the
// standard ones under the look's names, in an asset folder of the test's own.
#include "Harness.h"

#include "framework/look/LookPictures.h"
#include "framework/look/Wear.h"

#include <engine/Files.h>
#include <engine/Node.h>
#include <engine/Ref.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace gametest {
namespace {

const std::string kBuilt = MOONVALE_BUILD_DIR "/assets";

class LookWear : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        assets = folder / "assets";
        // The standard figures' pictures, copied from the built assets: what stands in for them
        // is only what a test gives, whatever look pictures the build holds.
        for (const char* figure : {"characters/girl", "characters/boy"}) {
            const std::filesystem::path from = std::filesystem::path(kBuilt) / "misc" / figure;
            ASSERT_TRUE(std::filesystem::is_directory(from)) << from << ": build the assets first";
            std::filesystem::create_directories(assets / figure);
            std::filesystem::copy(from, assets / figure,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        auto& files = engine::Files::instance();
        files.setAssetRoot(assets.string());
        files.clearSearchPaths();

        girl = engine::Node::create();
        boy = engine::Node::create();
        engine::Node* hand = engine::Node::create();
        girl->addChild(hand);
        for (const char* part : {"crown", "dress1", "HandBag"})
            add(girl.get(), part, std::string("characters/girl/") + part + ".png");
        add(boy.get(), "BodyPart3", "characters/boy/BodyPart3.png");
        // The hand's pieces, a bone deep, hidden at rest; this rig lacks "ringR1" and "nailR0".
        for (const char* piece : {"nailL0", "nailL1", "nailL2", "nailL3", "nailL4", "nailR1", "ringL1", "braceletR",
                                  "stickerL"}) {
            add(hand, piece, "characters/girl/crown.png");
            parts[piece]->setVisible(false);
        }
        for (const char* hidden : {"crown", "HandBag"}) parts[hidden]->setVisible(false);
    }

    void add(engine::Node* parent, const std::string& name, const std::string& picture) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setName(name);
        parent->addChild(sprite);
        parts[name] = sprite;
    }
    /// A look picture: a copy of `standard` (an asset name) under `name`.
    void give(const std::string& name, const std::string& standard = "characters/girl/crown.png") {
        const std::filesystem::path to = assets / name;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(engine::Files::instance().resolve(standard), to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void giveAll(const look::Look& l) {
        for (const look::Replacement& r : look::replacements(l)) give(r.replacement, r.standard);
    }
    std::string pictureOf(const std::string& part) const {
        engine::Texture* t = parts.at(part)->getTexture();
        return t ? t->path() : "";
    }
    std::string look(const std::string& name) const { return (assets / name).string(); }
    std::string standard(const std::string& name) const { return engine::Files::instance().resolve(name); }
    int lookLines() const {
        const auto lines = logLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("look: ", 0) == 0; }));
    }

    std::filesystem::path assets;
    engine::RefPtr<engine::Node> girl, boy;
    std::map<std::string, engine::Sprite*> parts;
};

TEST_F(LookWear, TheChosenPicturesStandInAndTheChosenPiecesAreShown) {
    look::Look l;
    l.wardrobe[look::kCrown] = 2;
    l.wardrobe[look::kDress] = 4;
    l.wardrobe[look::kTop] = 1;
    l.nails.style = 3;
    l.nails.colours = {1, std::nullopt, std::nullopt, std::nullopt, 6};
    l.nails.rings[1] = 5;
    l.nails.bracelet = 2;
    l.nails.sticker = 0;
    giveAll(l);
    for (const char* piece : {"characters/look/nails/3/1.png", "characters/look/nails/3/bare.png", "characters/look/nails/3/6.png",
                              "characters/look/rings/5.png", "characters/look/bracelet/2.png", "characters/look/sticker/0.png"})
        give(piece);

    look::wear(l, girl.get(), boy.get());
    EXPECT_EQ(pictureOf("crown"), look("characters/look/wardrobe/0/2/crown.png"));
    EXPECT_TRUE(parts["crown"]->isVisible());
    EXPECT_EQ(parts["crown"]->imageName(), "characters/girl/crown.png") << "known by its own name still";
    EXPECT_EQ(pictureOf("dress1"), look("characters/look/wardrobe/1/4/dress1.png"));
    EXPECT_EQ(pictureOf("BodyPart3"), look("characters/look/wardrobe/3/1/BodyPart3.png"));
    EXPECT_EQ(pictureOf("HandBag"), standard("characters/girl/HandBag.png"));
    EXPECT_FALSE(parts["HandBag"]->isVisible()) << "no handbag chosen";

    const std::pair<const char*, const char*> pieces[] = {
        {"nailL0", "nails/3/1.png"}, {"nailL1", "nails/3/bare.png"}, {"nailL4", "nails/3/6.png"},
        {"nailR1", "nails/3/bare.png"}, {"ringL1", "rings/5.png"}, {"braceletR", "bracelet/2.png"},
        {"stickerL", "sticker/0.png"},
    };
    for (auto [piece, picture] : pieces) {
        EXPECT_TRUE(parts[piece]->isVisible()) << piece;
        EXPECT_EQ(pictureOf(piece), look(std::string("characters/look/") + picture)) << piece;
    }
    EXPECT_EQ(lookLines(), 0) << "the pieces this rig lacks are left out quietly";
    EXPECT_TRUE(storyOf({"missing"}).empty());

    // A part whose picture is set again later by its name (a timeline's key) takes the look's.
    parts["dress1"]->setTexture(std::string("characters/girl/dress1.png"));
    EXPECT_EQ(pictureOf("dress1"), look("characters/look/wardrobe/1/4/dress1.png"));
}

TEST_F(LookWear, PicturesChosenBeforeTheFiguresAreBuiltAreTheOnlyOnesLoaded) {
    look::Look l;
    l.wardrobe[look::kDress] = 4;
    giveAll(l);
    l.wardrobe[look::kShoes] = 2;   // no picture given for these
    auto& cache = engine::TextureCache::instance();

    look::usePictures(l);
    const std::size_t loaded = cache.size();
    engine::RefPtr<engine::Sprite> skirt = engine::Sprite::create("characters/girl/dress2.png");
    EXPECT_EQ(skirt->getTexture()->path(), look("characters/look/wardrobe/1/4/dress2.png"));
    EXPECT_EQ(cache.size(), loaded + 1) << "the skirt's own picture is never loaded";
    EXPECT_EQ(lookLines(), 0) << "the lacking shoes are told when she is dressed";

    look::wear(l, girl.get(), boy.get());
    EXPECT_EQ(pictureOf("dress1"), look("characters/look/wardrobe/1/4/dress1.png"));
    EXPECT_EQ(lookLines(), 1);
}

TEST_F(LookWear, TheDefaultLookChangesNothing) {
    std::map<std::string, std::pair<engine::Texture*, bool>> before;
    for (auto& [name, sprite] : parts) before[name] = {sprite->getTexture(), sprite->isVisible()};
    look::wear(look::Look{}, girl.get(), boy.get());
    for (auto& [name, sprite] : parts) {
        EXPECT_EQ(sprite->getTexture(), before[name].first) << name;
        EXPECT_EQ(sprite->isVisible(), before[name].second) << name;
    }
    EXPECT_TRUE(engine::TextureCache::instance().aliases().empty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LookWear, ALaterLookGivesBackWhatItNoLongerReplacesAndTakingItOffLeavesNoAlias) {
    look::Look first;
    first.wardrobe[look::kCrown] = 2;
    first.wardrobe[look::kDress] = 4;
    look::Look second;
    second.wardrobe[look::kDress] = 1;
    giveAll(first);
    giveAll(second);
    look::wear(first, girl.get(), boy.get());
    look::wear(second, girl.get(), boy.get());
    EXPECT_EQ(pictureOf("crown"), standard("characters/girl/crown.png"));
    EXPECT_EQ(pictureOf("dress1"), look("characters/look/wardrobe/1/1/dress1.png"));
    EXPECT_EQ(engine::TextureCache::instance().aliases().count("characters/girl/crown.png"), 0u);

    look::takeOff();
    EXPECT_TRUE(engine::TextureCache::instance().aliases().empty());
    EXPECT_EQ(engine::Sprite::create("characters/girl/dress1.png")->getTexture()->path(), standard("characters/girl/dress1.png"));
}

TEST_F(LookWear, ALookPictureTheAssetsLackLeavesTheStandardPartWithOneLine) {
    look::Look l;
    l.wardrobe[look::kCrown] = 3;  // no picture given
    l.nails.colours[0] = 9;        // nor for the nail
    look::wear(l, girl.get(), boy.get());
    look::wear(l, girl.get(), boy.get());
    EXPECT_EQ(pictureOf("crown"), standard("characters/girl/crown.png"));
    EXPECT_TRUE(parts["crown"]->isVisible()) << "she still wears a crown";
    EXPECT_FALSE(parts["nailL0"]->isVisible()) << "a nail with no picture stays hidden";
    ASSERT_EQ(lookLines(), 2) << "one line each time she is dressed";
    const std::string line = logLines().back();
    EXPECT_NE(line.find("2 of her look's pictures"), std::string::npos) << line;
    EXPECT_NE(line.find("characters/look/wardrobe/0/3/crown.png"), std::string::npos) << line;
    EXPECT_TRUE(storyOf({"missing"}).empty()) << "nothing the engine could not find: the look left it out";
}

}  // namespace
}  // namespace gametest
