// The nail salon as a player meets it, on the layout, pictures and sounds the build made: nodes are
// found by the names docs/nailsalon-assets.md lists and touched at the centres of their boxes, so
// the tests follow the art wherever it puts things. Where a case needs two things to overlap (a
// brush over two nails, a ring over two places), the test moves one node to make it so.
#include "FrameFixture.h"
#include "Harness.h"

#include "framework/look/StoredLook.h"
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Ref.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace gametest {
namespace {

using Salon = GamePlaySceneNailSalon;

// Plays the salon by touch and reads the result from the scene's state, its nodes and the
// harness's story of sounds, messages and settings. enter has to come first in each test, since
// the other helpers reach nodes through the scene it stores; enterReady also waits out the time in
// which the categories do not answer. From there a test opens a category, presses an item, moves
// the held thing and lifts the finger, in that order, because pressItem leaves the touch down. The
// suite names further down are aliases of this fixture.
class NailSalon : public GameTest {
protected:
    Salon& enter() {
        runFirstScene(Salon::createScene());
        scene = dynamic_cast<Salon*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    /// Entered, with the 5 s of the entry behind it: categories and camera answer.
    Salon& enterReady() {
        enter();
        advance(5.0);
        return *scene;
    }

    engine::Node* find(const std::string& path) const { return engine::layout::lookup(scene->layoutRoot(), path); }
    static engine::Vec2 centreOf(const engine::Node* node) {
        // The bounding box is in the parent's space, so it is the parent that converts its middle
        // to world space; the node must have a parent, but need not be visible.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    void tapOn(const engine::Node* node) { tap(centreOf(node)); }
    void openCategory(int category) { tapOn(find("btn" + std::to_string(category))); }
    /// The grid turned to item `index`'s page, then the finger comes down on the item and stays.
    void pressItem(int index) {
        while (scene->currentPage != index / 3) tapOn(find("grid/gridbtn1"));
        // Items count from 0, three to a page: item 7 is page 2, slot 1. The category must be open
        // already, as the thumbnail is looked up under the current one.
        engine::Director::instance().touchBegan(centreOf(scene->thumbnail(scene->currentCategory, index / 3, index % 3)));
    }
    void moveTo(engine::Vec2 point) { engine::Director::instance().touchMoved(point); }
    // The default point lies above the hand, where nothing takes a drop, so a bare lift simply
    // ends the touch.
    void lift(engine::Vec2 point = {480, 600}) { engine::Director::instance().touchEnded(point); }
    /// `count` moves of the held brush over `node` (alternating a little, as a finger does).
    void rubOver(const engine::Node* node, int count) {
        const engine::Vec2 at = centreOf(node);
        // Swings between 1 left and 1 right of the centre, so no move repeats the point before it
        // and each counts as one step on the nail.
        for (int k = 0; k < count; ++k) moveTo(at + engine::Vec2(k % 2 ? 1.0f : -1.0f, 0));
    }
    /// Colour `index` picked and the brush taken up by the same touch.
    void holdBrushWithColour(int index) {
        openCategory(Salon::NailColour);
        pressItem(index);
        // A failed assertion leaves this helper but not the test that called it, which then goes
        // on without a brush.
        ASSERT_EQ(scene->view().held, Salon::Held::Brush);
    }
    /// Each nail rubbed `steps[i]` times with colour `colour`, then the brush put away.
    void paintNails(int colour, const std::array<int, 5>& steps) {
        holdBrushWithColour(colour);
        // A count of 0 skips the nail. Finishing all five nails here would put the brush away
        // before the lift.
        for (int i = 0; i < Salon::kNails; ++i) rubOver(scene->nail(i), steps[i]);
        lift();
    }

    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    int heard(const std::string& file) const {
        const auto all = effects();
        return static_cast<int>(std::count(all.begin(), all.end(), "effect " + file));
    }
    int timesSent(const std::string& name) const {
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    int shownThumbnails() const {
        int shown = 0;
        // Looks through all 60 thumbnails, not just the open category's, so a page left showing
        // from another category raises the count above 3.
        for (int c = 0; c < Salon::kCategories; ++c)
            for (int p = 0; p < Salon::kPages; ++p)
                for (int s = 0; s < Salon::kSlots; ++s) shown += scene->thumbnail(c, p, s)->isVisible();
        return shown;
    }
    bool everyNailPictureIs(int style, const std::array<int, 5>& colours) const {
        for (int i = 0; i < Salon::kNails; ++i)
            if (scene->nail(i)->imageName() != Salon::nailPicture(style, i, colours[i])) return false;
        return true;
    }

    // Null until enter has run, and replaced when a test enters again within a loop, so a node or
    // reference from an earlier round must not be used.
    Salon* scene = nullptr;
};

// ----- building, becoming active, the entry -----

using NailSalonOpening = NailSalon;

TEST_F(NailSalonOpening, BuildingMakesSixtyThumbnailsAndLoadsTheButtons) {
    Salon& s = enter();
    const engine::Vec2 slots[3] = {{129, 437}, {129, 314}, {129, 191}};
    for (int c = 0; c < 5; ++c)
        for (int p = 0; p < 4; ++p)
            for (int sl = 0; sl < 3; ++sl) {
                engine::Sprite* t = s.thumbnail(c, p, sl);
                ASSERT_NE(t, nullptr);
                // Pictures count from 1 and tags from 0: page 3, slot 2 is picture 12 with tag 11.
                // The tag is the same number pressItem takes.
                const int n = 3 * p + sl + 1;
                EXPECT_EQ(t->imageName(), "NailSalon/Appleditem" + std::to_string(c + 1) + "/Small/" + std::to_string(n) + ".png");
                EXPECT_EQ(t->getTag(), n - 1);
                EXPECT_EQ(t->getPosition(), slots[sl]);
                EXPECT_EQ(t->getParent(), s.itemGrid());
                EXPECT_EQ(t->getLocalZOrder(), 2);
            }
    EXPECT_EQ(s.layoutRoot()->getPosition(), engine::Vec2(480, 320));
    EXPECT_FALSE(s.layoutTimeline()->isPlaying());
    EXPECT_EQ(s.cameraButton()->getPosition(), engine::Vec2(650, 565));
    EXPECT_EQ(s.nextButton()->getPosition(), engine::Vec2(720, 565));
    EXPECT_EQ(s.homeButton()->getPosition(), engine::Vec2(240, 565));
    for (engine::ParticleEmitter* e : {s.touchSparkle(), s.itemTrail()}) {
        EXPECT_EQ(e->getLocalZOrder(), 6);
        EXPECT_FALSE(e->isActive());
    }
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1);
    const auto& children = s.getChildren();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* n) { return className(n) == "exitMenu" && n->getLocalZOrder() == 100; }),
              1)
        << "the exit-menu layer, laid over the scene as it became active";
    EXPECT_EQ(s.view().phase, Salon::Phase::Waiting);
    // Comes last because it goes over everything told since the entry: no line may report
    // something missing, and a failure prints that line's text.
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

TEST_F(NailSalonOpening, CategoriesAndCameraWaitFiveSecondsWhileHomeAndNextAnswerAtOnce) {
    // Leaves out the scene Next leads to, so that tapping it is answered by a log line and the
    // test can go on in the salon.
    useGameWithout(framework::SceneId::DinnerDate);
    Salon& s = enter();
    advance(2.9);
    EXPECT_EQ(heard("sounds/NailSalonstart.mp3"), 0);
    // 2.9 and 0.1 s bracket the 3 s at which the start sound and the buttons' arrival come.
    advance(0.1);
    EXPECT_EQ(heard("sounds/NailSalonstart.mp3"), 1);
    EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "ButtonCome");
    advance(1.9);  // 4.9 s: the buttons stand in place but do not answer yet
    openCategory(Salon::NailStyle);
    tapOn(s.cameraButton());
    EXPECT_FALSE(s.itemGrid()->isVisible());
    EXPECT_TRUE(s.homeButton()->isVisible()) << "no photo";
    forgetStory();
    tapOn(s.nextButton());
    EXPECT_EQ(logLines(), (std::vector<std::string>{"scenes: the dinner-date scene is not built yet; staying on the nail-salon scene"}));
    advance(0.1);  // 5 s
    EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "ButtonAni");
    EXPECT_TRUE(s.layoutTimeline()->isPlaying());
    openCategory(Salon::NailStyle);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    tapOn(s.cameraButton());
    EXPECT_FALSE(s.homeButton()->isVisible()) << "the camera answers now";
}

TEST_F(NailSalonOpening, HomeLeavesForLevelSelectionFromTheFirstMoment) {
    Salon& s = enter();
    forgetStory();
    tapOn(s.homeButton());
    std::vector<std::string> heardLines;
    // Keeps sounds and silencings in one list, as their order matters: a stopEffects after the
    // selection sound would cut it off.
    for (const StoryLine& line : story())
        if (line.ev == "stopEffects" || line.ev == "effect") heardLines.push_back(line.ev == "effect" ? line.text : line.ev);
    ASSERT_GE(heardLines.size(), 2u);
    EXPECT_EQ(heardLines[0], "stopEffects");
    EXPECT_EQ(heardLines[1], "effect sounds/selection.mp3");
    advance(1.1);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

// ----- the grid -----

using NailSalonGrid = NailSalon;

TEST_F(NailSalonGrid, ArrowsWrapBothWaysAndTheOpenedCategoryKeepsThePage) {
    Salon& s = enterReady();
    openCategory(Salon::Sticker);
    engine::Node* forward = find("grid/gridbtn1");
    engine::Node* backward = find("grid/gridbtn2");
    struct Step {
        engine::Node* arrow;
        int page;
    };
    // From page 0 this crosses the end in both directions, 0 to 3 backward and 3 to 0 forward, and
    // stops on page 2 for the check below.
    for (const Step& step : {Step{backward, 3}, Step{backward, 2}, Step{forward, 3}, Step{forward, 0},
                             Step{forward, 1}, Step{forward, 2}}) {
        tapOn(step.arrow);
        EXPECT_EQ(s.currentPage, step.page);
        for (int p = 0; p < 4; ++p)
            for (int sl = 0; sl < 3; ++sl) EXPECT_EQ(s.thumbnail(Salon::Sticker, p, sl)->isVisible(), p == step.page);
    }
    openCategory(Salon::Ring);
    EXPECT_EQ(s.currentPage, 2) << "the rings open on the page the stickers were on";
    // Three over all categories: the rings' page is up and the stickers' page has gone.
    EXPECT_EQ(shownThumbnails(), 3);
    EXPECT_TRUE(s.thumbnail(Salon::Ring, 2, 0)->isVisible());
    // 7 / 3 is page 2, which is already open, so no arrow is tapped; slot 1 there shows picture 8.
    pressItem(7);
    EXPECT_EQ(s.ringImage()->imageName(), "NailSalon/Appleditem4/8.png") << "item 7 is picked";
    EXPECT_TRUE(s.itemGrid()->isVisible()) << "only a style closes the grid";
}

// ----- the style's flight -----

using NailSalonStyle = NailSalon;

TEST_F(NailSalonStyle, AStyleFliesToTheCardAndRestylesEveryNailKeepingItsPaint) {
    Salon& s = enterReady();
    paintNails(0, {0, 120, 0, 0, 0});
    openCategory(Salon::NailStyle);
    tapOn(find("grid/gridbtn1"));
    forgetStory();
    // Page 1, slot 2 is item 5, hence nailStyle 5 and picture 6. The point is taken before the
    // tap, which closes the grid.
    const engine::Vec2 at = centreOf(s.thumbnail(Salon::NailStyle, 1, 2));
    tap(at);
    EXPECT_EQ(s.view().nailStyle, 5);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/nail-style.mp3"}));
    EXPECT_FALSE(s.itemGrid()->isVisible());
    EXPECT_EQ(shownThumbnails(), 0);
    engine::Sprite* flying = nullptr;
    // The flying copy is a child of the scene, not of the grid, and is picked out by its order and
    // picture.
    for (engine::Node* child : s.getChildren())
        if (child->getLocalZOrder() == 5 && child->imageName() == "NailSalon/Appleditem1/6.png")
            flying = static_cast<engine::Sprite*>(child);
    ASSERT_NE(flying, nullptr);
    const engine::RefPtr<engine::Sprite> held(flying);  // to see it gone from the layer after landing
    EXPECT_EQ(flying->getPosition(), at);
    EXPECT_FLOAT_EQ(flying->getScale(), 0.5f);
    EXPECT_TRUE(everyNailPictureIs(0, {0, 0, 0, 0, 0})) << "not before it lands";

    advance(0.7);
    EXPECT_EQ(s.styleCard()->imageName(), "NailSalon/Appleditem1/6.png");
    EXPECT_TRUE(s.styleCard()->isVisible());
    EXPECT_TRUE(everyNailPictureIs(5, {0, 0, 0, 0, 0})) << "a style before any colour wears colour 1";
    // The restyling changes the picture and leaves the opacity, so the 120 steps are still there.
    EXPECT_EQ(s.nail(1)->getOpacity(), 120);
    const auto landed = effects();
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed[1], "effect sounds/DressUpselection.mp3");
    // The prefix is 24 characters long, so character 24 is the first of the file name; 0 to 4 are
    // all accepted, since which line is played is left open here.
    EXPECT_EQ(landed[2].substr(0, 24), "effect sounds/NailApply/");
    EXPECT_NE(std::string("01234").find(landed[2][24]), std::string::npos);
    EXPECT_EQ(flying->getParent(), nullptr);
}

// A style that lands while another category is open still restyles the nails, so the card above
// the hand and the nails never show two different styles.
TEST_F(NailSalonStyle, TheNailsTakeTheStyleEvenWhenAnotherCategoryOpenedDuringTheFlight) {
    Salon& s = enterReady();
    // Item 3 is the first on page 1, which is why the styles open on that page. Picking alone
    // gives the colour to the unpainted nails, with no rub.
    holdBrushWithColour(3);
    lift();
    openCategory(Salon::NailStyle);
    ASSERT_EQ(s.currentPage, 1) << "kept from the colours";
    tapOn(s.thumbnail(Salon::NailStyle, 1, 2));
    // 10 frames are 0.33 s, about half of the 0.7 s flight; the wait after the rings open covers
    // the rest.
    frames(10);
    openCategory(Salon::Ring);
    advance(0.7);
    EXPECT_EQ(s.styleCard()->imageName(), "NailSalon/Appleditem1/6.png");
    EXPECT_TRUE(everyNailPictureIs(5, {3, 3, 3, 3, 3}));
}

// Leaving while a style is still on its way: it never lands, so its sounds and voice line do not
// play over the dinner date.
TEST_F(NailSalonStyle, AStyleStillFlyingWhenTheSalonIsLeftNeverLands) {
    Salon& s = enterReady();
    openCategory(Salon::NailStyle);
    tapOn(s.thumbnail(Salon::NailStyle, 0, 1));
    frames(9);  // 0.3 s of its 0.7 s
    forgetStory();
    tapOn(s.nextButton());
    // Well past the 0.4 s the flight had left, so a landing that was not called off would be heard
    // here.
    advance(1.5);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneEating");
    EXPECT_EQ(heard("sounds/DressUpselection.mp3"), 0);
    for (const std::string& effect : effects()) EXPECT_EQ(effect.find("NailApply"), std::string::npos) << effect;
}

// ----- painting -----

using NailSalonPainting = NailSalon;

TEST_F(NailSalonPainting, EachOverlappingMoveAddsOneAndTheNailIsDoneAfterTheTwoHundredFortyFirst) {
    Salon& s = enterReady();
    forgetStory();
    holdBrushWithColour(4);
    EXPECT_EQ(heard("sounds/colour-choose.mp3"), 1);
    EXPECT_TRUE(everyNailPictureIs(0, {4, 4, 4, 4, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(find("Nailpolishcircle" + std::to_string(i))->isVisible()) << i;
    engine::Sprite* nail = s.nail(2);
    // Opacity is the number of steps up to 240, and 240 / 40 gives the six sounds; step 241 jumps
    // to 255 and marks the nail done.
    rubOver(nail, 240);
    EXPECT_EQ(nail->getOpacity(), 240);
    EXPECT_EQ(s.view().paintSteps[2], 240);
    EXPECT_FALSE(find("Nailpolishcircle2")->isVisible());
    EXPECT_EQ(heard("sounds/rub-paint.mp3"), 6) << "on every 40th step";
    rubOver(nail, 1);
    EXPECT_EQ(nail->getOpacity(), 255);
    EXPECT_EQ(story().back().ev, "stopEffects") << "the finished nail silences the rubbing";
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(s.nail(i)->getOpacity(), 0) << i;

    // The rubbing sound counts again from the finished nail: the 40th step after it, not the 1st.
    rubOver(s.nail(0), 39);
    // Had the count run on through the finishing step, 241 + 39 = 280 would be a multiple of 40
    // and sound here, one rub early.
    EXPECT_EQ(heard("sounds/rub-paint.mp3"), 6);
    rubOver(s.nail(0), 1);
    EXPECT_EQ(heard("sounds/rub-paint.mp3"), 7);
    // Taken up again, the brush no longer shows the finished nail where to rub.
    lift();
    holdBrushWithColour(4);
    EXPECT_FALSE(find("Nailpolishcircle2")->isVisible());
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(find("Nailpolishcircle" + std::to_string(i))->isVisible()) << i;
}

TEST_F(NailSalonPainting, ABrushOverTwoNailsPaintsBothAndCountsTwoSteps) {
    Salon& s = enterReady();
    // The ring finger's nail laid beside the middle one, under the same brush.
    s.nail(3)->setPosition(s.nail(2)->getPosition() + engine::Vec2(s.brush()->getBoundingBox().size.width * 0.4f, 0));
    holdBrushWithColour(0);
    forgetStory();
    rubOver(s.nail(2), 10);
    // Each move adds one to each nail it meets: 10 moves are 20 steps, 19 are 38 and the 20th
    // makes 40.
    EXPECT_EQ(s.nail(2)->getOpacity(), 10);
    EXPECT_EQ(s.nail(3)->getOpacity(), 10);
    rubOver(s.nail(2), 9);
    EXPECT_EQ(heard("sounds/rub-paint.mp3"), 0);
    rubOver(s.nail(2), 1);
    EXPECT_EQ(heard("sounds/rub-paint.mp3"), 1) << "20 moves over two nails are the 40 steps of one rubbing sound";
}

TEST_F(NailSalonPainting, AColourPickResetsTheNailsBelowTwoHundredAndKeepsTheOthers) {
    Salon& s = enterReady();
    // The counts sit on both sides of the limit: 199 is wiped by the new colour, 200 is kept.
    paintNails(2, {150, 199, 200, 210, 0});
    EXPECT_FALSE(s.brush()->isVisible()) << "lifting the finger puts the brush away";
    holdBrushWithColour(8);
    const std::uint8_t after[5] = {0, 0, 200, 210, 0};
    const int colour[5] = {8, 8, 2, 2, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.nail(i)->getOpacity(), after[i]) << i;
        // A kept nail stays on colour 2 though 8 was picked, so the brush's colour and a nail's
        // colour can differ.
        EXPECT_EQ(s.view().fingerColour[i], colour[i]) << i;
        EXPECT_EQ(s.nail(i)->imageName(), Salon::nailPicture(0, i, colour[i])) << i;
    }
}

TEST_F(NailSalonPainting, TheFifthNailEndsPaintingForTheRestOfTheVisit) {
    Salon& s = enterReady();
    // 240 is one step short of done for each nail, and above 200, so picking the colour again
    // keeps it; one rub then finishes each.
    paintNails(1, {240, 240, 240, 240, 240});
    holdBrushWithColour(1);
    for (int i = 0; i < 4; ++i) rubOver(s.nail(i), 1);
    EXPECT_TRUE(s.brush()->isVisible());
    forgetStory();
    rubOver(s.nail(4), 1);
    EXPECT_FALSE(s.brush()->isVisible());
    EXPECT_EQ(s.view().held, Salon::Held::Nothing);
    EXPECT_EQ(s.view().phase, Salon::Phase::Painted);
    EXPECT_FALSE(s.itemGrid()->isVisible());
    EXPECT_EQ(shownThumbnails(), 0);
    EXPECT_EQ(storyOf({"stopEffects"}).size(), 2u) << "the fifth nail's step and the end";
    rubOver(s.nail(4), 3);
    EXPECT_EQ(storyOf({"stopEffects"}).size(), 2u) << "the brush is gone: nothing rubs";
    lift();
    openCategory(Salon::NailColour);
    EXPECT_FALSE(s.itemGrid()->isVisible()) << "the colours do not open again";
    openCategory(Salon::Sticker);
    EXPECT_TRUE(s.itemGrid()->isVisible());
}

// ----- stickers, rings, bracelets -----

using NailSalonDrops = NailSalon;

TEST_F(NailSalonDrops, EachAccessoryFollowsTheFingerAndSticksWhereItMeetsItsPlace) {
    // Node names are the layout's own, odd spellings included; changing one here alone would break
    // the lookup. Item 5 is counted from 1 and is the one pressItem(4) takes, on page 1, slot 1.
    struct Case {
        int category;
        const char* image;   // the drag image
        const char* hint;
        const char* place;
        const char* placed;  // the picture the place takes for item 5
        const char* sound;
    };
    const Case cases[] = {
        {Salon::Sticker, "Sticker", "stickercircle", "dressitem2", "NailSalon/Appleditem3/5.png", "sounds/nail-style.mp3"},
        {Salon::Ring, "ring", "ringcicrle1", "ring1", "NailSalon/Appleditem4/5.png", "sounds/ring-design.mp3"},
        {Salon::Bracelet, "Barselt", "barseltcircle", "dressitem4", "NailSalon/Appleditem5/5.png", "sounds/braslet.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        enterReady();
        openCategory(c.category);
        tapOn(find("grid/gridbtn1"));
        pressItem(4);
        EXPECT_TRUE(find(c.image)->isVisible());
        EXPECT_TRUE(find(c.hint)->isVisible());
        EXPECT_FALSE(find(c.place)->isVisible());
        forgetStory();
        // The place is still hidden, but its box can be aimed at. The move alone makes the drop;
        // the lift further down must not undo it.
        moveTo(centreOf(find(c.place)));
        EXPECT_FALSE(find(c.image)->isVisible());
        EXPECT_FALSE(find(c.hint)->isVisible());
        EXPECT_TRUE(find(c.place)->isVisible());
        EXPECT_EQ(find(c.place)->imageName(), c.placed);
        EXPECT_EQ(heard(c.sound), 1);
        lift();
        EXPECT_TRUE(find(c.place)->isVisible()) << "it stays on";
    }
}

TEST_F(NailSalonDrops, ARingDroppedOverTwoPlacesGoesOnBoth) {
    Salon& s = enterReady();
    // Ten apart, the two places are met by the ring in one move, so both take the picture and the
    // sound plays once for each.
    s.ringPlace(2)->setPosition(s.ringPlace(1)->getPosition() + engine::Vec2(10, 0));
    openCategory(Salon::Ring);
    pressItem(1);
    forgetStory();
    moveTo(centreOf(s.ringPlace(1)));
    for (int j : {1, 2}) {
        EXPECT_TRUE(s.ringPlace(j)->isVisible()) << j;
        EXPECT_EQ(s.ringPlace(j)->imageName(), "NailSalon/Appleditem4/2.png") << j;
    }
    EXPECT_FALSE(s.ringPlace(0)->isVisible());
    EXPECT_EQ(heard("sounds/ring-design.mp3"), 2);
}

TEST_F(NailSalonDrops, WhateverIsLetGoAwayFromItsPlaceIsGone) {
    struct Case {
        int category;
        const char* image;
        std::vector<const char*> hints;
        std::vector<const char*> places;
    };
    // The brush has no place to drop on, so its list is empty; its first and last hint circles
    // stand for the five.
    const Case cases[] = {
        {Salon::NailColour, "nailBrush", {"Nailpolishcircle0", "Nailpolishcircle4"}, {}},
        {Salon::Sticker, "Sticker", {"stickercircle"}, {"dressitem2"}},
        {Salon::Ring, "ring", {"ringcicrle0", "ringcicrle1", "ringcicrle2"}, {"ring0", "ring1", "ring2"}},
        {Salon::Bracelet, "Barselt", {"barseltcircle"}, {"dressitem4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        Salon& s = enterReady();
        openCategory(c.category);
        pressItem(0);
        moveTo({480, 600});  // above the hand, on nothing
        lift({480, 600});
        EXPECT_FALSE(find(c.image)->isVisible());
        for (const char* hint : c.hints) EXPECT_FALSE(find(hint)->isVisible()) << hint;
        for (const char* place : c.places) EXPECT_FALSE(find(place)->isVisible()) << place;
        EXPECT_EQ(s.view().held, Salon::Held::Nothing);
        // A fresh touch where it was lifted takes nothing up.
        engine::Director::instance().touchBegan({480, 600});
        EXPECT_EQ(s.view().held, Salon::Held::Nothing);
        lift({480, 600});
    }
}

// ----- her look -----

using NailSalonLook = NailSalon;

TEST_F(NailSalonLook, ANailsColourIsKeptWhenItsPaintingIsDoneOnceAndAsItWearsIt) {
    Salon& s = enterReady();
    // 241 steps finish a nail and 210 do not, so nail 0 alone is stored.
    paintNails(3, {241, 210, 0, 0, 0});
    look::Nails expected;
    expected.colours[0] = 3;
    EXPECT_EQ(look::stored().nails, expected) << "only the finished nail";

    // A second colour: the nail rubbed past 200 keeps the first, and is kept with it.
    holdBrushWithColour(7);
    // 210 + 31 = 241: nail 1 is finished under the new brush but, being above 200 at the pick, is
    // stored with colour 3. Nail 2 starts from 0 and takes colour 7.
    rubOver(s.nail(1), 31);
    rubOver(s.nail(2), 241);
    rubOver(s.nail(0), 20);  // on over a finished nail: nothing new
    lift();
    expected.colours[1] = 3;
    expected.colours[2] = 7;
    EXPECT_EQ(look::stored().nails, expected);
    const auto sets = storyOf({"set"});
    // One write for each of the three finished nails; the 20 rubs over nail 0 add none. rfind from
    // position 0 tests that the line begins with the prefix.
    EXPECT_EQ(std::count_if(sets.begin(), sets.end(), [](const std::string& l) { return l.rfind("set look=", 0) == 0; }), 3);
}

TEST_F(NailSalonLook, AStyleIsKeptWhenItLands) {
    Salon& s = enterReady();
    openCategory(Salon::NailStyle);
    tapOn(find("grid/gridbtn1"));
    tapOn(s.thumbnail(Salon::NailStyle, 1, 2));
    // 20 frames are 0.67 s and the next one makes 0.7 s, when the style lands and is stored.
    frames(20);
    EXPECT_FALSE(look::stored().nails.style) << "still in the air";
    frames(1);
    EXPECT_EQ(look::stored().nails.style, 5);
}

TEST_F(NailSalonLook, AnAccessoryIsKeptWhenItIsDroppedOnItsPlace) {
    struct Case {
        int category;
        const char* place;  // nullptr: let go on nothing
        look::Nails kept;
    };
    // Starts from a default Nails and sets one field, so the comparison also shows that nothing
    // else was stored.
    auto nails = [](auto set) {
        look::Nails n;
        set(n);
        return n;
    };
    const Case cases[] = {
        {Salon::Sticker, "dressitem2", nails([](look::Nails& n) { n.sticker = 4; })},
        {Salon::Ring, "ring0", nails([](look::Nails& n) { n.rings[0] = 4; })},
        {Salon::Ring, "ring2", nails([](look::Nails& n) { n.rings[2] = 4; })},
        {Salon::Bracelet, "dressitem4", nails([](look::Nails& n) { n.bracelet = 4; })},
        {Salon::Bracelet, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place ? c.place : "nothing");
        // The stored look outlives a scene, so it is cleared for each case; the sticker kept in
        // the first would otherwise turn up in the second.
        engine::Settings::instance().writeString("look", "");
        enterReady();
        openCategory(c.category);
        pressItem(4);
        // Compares the whole look, so a pick that stored anything early would fail. What is kept
        // is the item's number from 0, 4, while its picture is 5.
        EXPECT_EQ(look::stored(), look::Look{}) << "not while it is carried";
        moveTo(c.place ? centreOf(find(c.place)) : engine::Vec2{480, 600});
        lift();
        EXPECT_EQ(look::stored().nails, c.kept);
    }
}

// ----- the photo -----

using NailSalonPhoto = NailSalon;

TEST_F(NailSalonPhoto, TheCameraHidesTheButtonsAndTheBarAndSaveBringsThemBack) {
    Salon& s = enterReady();
    openCategory(Salon::Ring);
    forgetStory();
    tapOn(s.cameraButton());
    EXPECT_EQ(heard("sounds/camera.mp3"), 2) << "the touch's and the camera action's";
    // One list for both checks: what the camera hides is just what save has to bring back. The
    // grid is left out, as it stays closed.
    std::vector<engine::Node*> hidden{s.homeButton(), s.nextButton(), s.cameraButton(), find("buttongrid")};
    for (int i = 0; i < 5; ++i) hidden.push_back(find("btn" + std::to_string(i)));
    for (engine::Node* n : hidden) EXPECT_FALSE(n->isVisible()) << n->getName();
    EXPECT_FALSE(s.itemGrid()->isVisible());
    // The default is false, so this passes only if true was really written.
    EXPECT_TRUE(engine::Settings::instance().readBool("touchState", false)) << "the gate stays open";
    // The capture ends when the test says so; success brings up the snapshot, whose save button is
    // used below.
    finishCapture(true);
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snap");
    advance(1);

    // Earlier taps may have left the sparkle running; stopped here, it can be active later only if
    // the save tap started it.
    s.touchSparkle()->stop();
    forgetStory();
    tapOn(s.snapshot().saveButton());
    EXPECT_EQ(timesSent("savePhoto"), 1);
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/save.mp3"}));
    EXPECT_FALSE(s.touchSparkle()->isActive()) << "save does not claim the touch";
    for (engine::Node* n : hidden) EXPECT_TRUE(n->isVisible()) << n->getName();
    EXPECT_FALSE(s.itemGrid()->isVisible()) << "the grid waits for a category button";
}

// A capture that fails shows no snapshot to save or close, so what the camera hid comes back at
// once: the salon goes on.
TEST_F(NailSalonPhoto, AFailedCaptureBringsBackTheButtonsTheCategoriesAndTheBar) {
    Salon& s = enterReady();
    tapOn(s.cameraButton());
    finishCapture(false);
    std::vector<engine::Node*> shown{s.homeButton(), s.nextButton(), s.cameraButton(), find("buttongrid")};
    for (int i = 0; i < 5; ++i) shown.push_back(find("btn" + std::to_string(i)));
    for (engine::Node* n : shown) EXPECT_TRUE(n->isVisible()) << n->getName();
    EXPECT_NE(s.snapshot().timeline()->currentAnimation(), "snapOut");
    openCategory(Salon::Sticker);
    EXPECT_TRUE(s.itemGrid()->isVisible()) << "the categories answer again";
}

}  // namespace
}  // namespace gametest
