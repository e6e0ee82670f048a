// The shopping trip as a player meets it, on the store the build made: the intro, the items taken
// off the shelves in their order and dragged into the trolley, the aisle change, the checkout, and
// the forward button's wait for a rewarded video with the host played by the test.
#include "Harness.h"
#include "TestLayers.h"

#include "framework/exitMenu.h"
#include "frontend/GamePlaySceneSelection.h"
#include "games/shopping/GamePlaySceneShopping.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <array>

namespace gametest {
namespace {

using Shop = GamePlaySceneShopping;
using Phase = Shop::Phase;
// Taken from the scene so that the arrays and loops here grow with it. The hold frames and the
// aisle change after index 4 further down are written for ten items and would need to follow any
// change.
constexpr int kItems = Shop::kItems;
// Serves both as the expected position of the button and as the point the tests tap. The button
// stands here until the checkout, when it moves to kForwardAtCheckout, so a tap here only works
// while shopping.
constexpr engine::Vec2 kForwardAt{900, 40};
constexpr engine::Vec2 kForwardAtCheckout{110, 560};
constexpr engine::Vec2 kHomeAt{40, 560};
constexpr engine::Vec2 kAway{300, 600};  // over nothing that answers
// A whole story line, not a path: the event word "effect", a space, then the sound file. The other
// sound names compared with effects() are written the same way.
const std::string kSelection = "effect sounds/selection.mp3";

// The fixture behind the four suites, which are aliases of it, so their names only group the tests
// in the report. Tests drive the scene with touches and frames and judge it by view(), the nodes
// of its layout and the recorded story. Helpers go through `scene`, so enter() must run first, or
// the test must set the pointer itself.
class Shopping : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure here keeps the test body from running, so a build without these layouts
        // fails with one clear message instead of on null nodes later.
        ASSERT_TRUE(assetsPresent({"Shopping.csb", "ShoppingGirl.csb", "ShoppingPayment.csb", "HandPointer.csb"}));
    }

    Shop& enter() {
        runFirstScene(Shop::createScene());
        scene = dynamic_cast<Shop*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        // Has to come after `scene` is set, as the item lookups go through it, and before any
        // touch, as dragging changes an item's position.
        rememberHomes();
        return *scene;
    }
    /// The scene with its intro over and the first item offered.
    Shop& enterReady() {
        Shop& s = enter();
        // The first offer comes 8 s after entering; the extra 0.05 s steps just past that moment
        // so that rounding to frames cannot leave the test before it.
        advance(8.05);
        EXPECT_TRUE(view().offered[0]);
        return s;
    }
    /// Where each item stands as built: its home, and where its star is put when it is offered.
    void rememberHomes() {
        for (int i = 0; i < kItems; ++i) homes[i] = item(i)->getPosition();
    }

    // Returns a copy of the state at this moment. Call it again after each touch or step; a stored
    // View does not follow the scene.
    Shop::View view() const { return scene->view(); }
    engine::Node* find(const std::string& path) const { return engine::layout::lookup(scene->layoutRoot(), path); }
    // Gives null when the path leads nowhere or to a node that is not a sprite.
    engine::Sprite* sprite(const std::string& path) const { return dynamic_cast<engine::Sprite*>(find(path)); }
    // Each item has three nodes: this one, which is shown while it is carried, the one on the
    // shelf, shown while it waits, and the one in the trolley, shown 1 s after the drop. The tests
    // tell where an item is by which of the three is visible.
    engine::Node* item(int i) const { return find("item" + std::to_string(i)); }
    engine::Node* shelfItem(int i) const { return find("bg/bgitem" + std::to_string(i)); }
    engine::Node* trolleyItem(int i) const { return find("Girl/troyleeBone/itemin" + std::to_string(i)); }
    engine::Node* dropZone() const { return find("Dummyitem"); }
    engine::Node* star() const { return find("indicateStar"); }
    engine::Node* handPointer() const { return find("HandPointer"); }
    engine::Sprite* bag() const { return sprite("PaymentBg/bag"); }
    /// The node the scene put on its own layer with picture (or particle file) `image`.
    engine::Node* onLayer(const std::string& image) const {
        for (engine::Node* child : scene->getChildren())
            if (child->imageName() == image) return child;
        // The failure is recorded without stopping the test, and the scene is returned in place of
        // null so that a caller that uses the result directly can go on.
        ADD_FAILURE() << "nothing on the layer shows " << image;
        return scene;
    }
    engine::ParticleEmitter* endSparkle() const {
        return dynamic_cast<engine::ParticleEmitter*>(onLayer("particles/endScene.plist"));
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        // The bounding box is measured in the parent's space, so it is the parent that converts
        // the middle to world space, where touches are given. The node must therefore have a
        // parent. The point is worked out anew on each call, which matters for items that have
        // moved.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    // Touches enter through the director rather than by calling the scene, so the touch gate and
    // the claiming of touches are tested along with the scene's own answer.
    static void press(engine::Vec2 at) { engine::Director::instance().touchBegan(at); }
    static void slide(engine::Vec2 at) { engine::Director::instance().touchMoved(at); }
    static void lift(engine::Vec2 at) { engine::Director::instance().touchEnded(at); }

    /// Steps frames until item `i` is offered (at most `seconds`); whether it was.
    bool waitForOffer(int i, double seconds = 12) {
        // Stops on the very frame of the offer, which keeps later timings exact. At 30 frames a
        // second the default allows 360 frames, enough for the longest wait, the 10 s of the aisle
        // change. If the item is already offered, no frame is stepped.
        for (int f = 0; f < seconds * 30 && !view().offered[i]; ++f) frames(1);
        return view().offered[i];
    }
    /// Takes item `i` and drags it straight onto the trolley.
    void dropIn(int i) {
        press(centreOf(item(i)));
        // The drop happens during this move, when the boxes meet, and not at the lift. The lift
        // only ends the touch, with nothing held any more.
        slide(centreOf(dropZone()));
        lift(centreOf(dropZone()));
    }
    /// Every item into the trolley, then on until the first bag waits on the scanner.
    void shopEverything() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // the phase again where they depend on it.
        for (int i = 0; i < kItems; ++i) {
            ASSERT_TRUE(waitForOffer(i)) << "item " << i;
            dropIn(i);
        }
        // The first bag waits about 7 s after the tenth drop: 2 s to the closing sound, 2 s to the
        // store's removal, 2 s to the bag's entry and 1 s for it to arrive. The limit of 300
        // frames leaves 3 s to spare.
        for (int f = 0; f < 10 * 30 && view().phase != Phase::BagWaiting; ++f) frames(1);
        ASSERT_EQ(view().phase, Phase::BagWaiting);
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    // Counts over the whole test: forgetStory() does not empty the port's record, so the
    // interstitial requested while building is still counted afterwards.
    int timesSent(const std::string& name) const {
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // With the default fallback an unwritten key reads as false, so expecting true proves that the
    // key was written.
    static bool setting(const char* key, bool fallback = false) {
        return engine::Settings::instance().readBool(key, fallback);
    }

    // Points to the layer last entered. A test that enters the scene twice must not keep using
    // nodes or references from the first one.
    Shop* scene = nullptr;
    std::array<engine::Vec2, kItems> homes{};
};

// ----- building and the intro -----

using ShoppingOpening = Shopping;

// Only createScene() is called here and the scene is never run, so what is checked is the state
// before any frame or entering step. The exit menu and the opening of the gate belong to becoming
// active and have their own test.
TEST_F(ShoppingOpening, BuildingTakesTheStoreAsLoadedAndStandsStill) {
    engine::Scene* built = Shop::createScene();
    ASSERT_NE(built, nullptr);
    auto& s = *static_cast<Shop*>(built->getChildren().front());
    // view() and the node lookups go through this pointer, which enter() would normally set.
    scene = &s;
    const Shop::View v = view();
    for (int i = 0; i < kItems; ++i) {
        EXPECT_FALSE(v.offered[i]) << i;
        EXPECT_TRUE(shelfItem(i)->isVisible() && !item(i)->isVisible() && !trolleyItem(i)->isVisible()) << i;
    }
    EXPECT_EQ(v.phase, Phase::Intro);
    // -1 stands for no item in hand; from 0 up the number is the index of the item held.
    EXPECT_EQ(v.held, -1);
    EXPECT_FALSE(v.stageUnlocked);
    EXPECT_EQ(v.scans, 0);
    EXPECT_FALSE(s.storeTimeline()->isPlaying());
    EXPECT_EQ(s.storeTimeline()->currentFrame(), 0);
    EXPECT_EQ(s.girlIdleTimeline()->currentAnimation(), "Breath");
    EXPECT_FALSE(s.girlActionTimeline()->isPlaying());
    EXPECT_EQ(s.handTimeline()->currentAnimation(), "HandPointerAni");
    EXPECT_FALSE(handPointer()->isVisible());
    EXPECT_FALSE(star()->isVisible());

    EXPECT_EQ(s.nextButton()->getPosition(), kForwardAt);
    EXPECT_EQ(s.homeButton()->getPosition(), kHomeAt);
    EXPECT_FALSE(onLayer("frame.png")->isVisible());
    EXPECT_EQ(onLayer("frame.png")->getLocalZOrder(), 20);
    for (engine::ParticleEmitter* e : {endSparkle(), s.touchSparkle(), s.itemTrail()}) EXPECT_FALSE(e->isActive());
    EXPECT_EQ(s.itemTrail()->getPosition(), (engine::Vec2{510, 50}));
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1);
    // Looks through what was recorded while building for lines marked "missing" and prints the
    // text of each one found.
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

// The settings are written before enter(), as the scene takes its copy while being built.
// unityAdLoaded gets the opposite value of the other two, so a scene that mixed up the flags would
// fail: with watched false, the stage is locked, the first of the other flags is true and the last
// is false.
TEST_F(ShoppingOpening, TheVideoFlagsAreReadWhenBuilt) {
    for (bool watched : {false, true}) {
        engine::Settings::instance().writeBool("video10Viewed", watched);
        engine::Settings::instance().writeBool("unityAdLoaded", !watched);
        engine::Settings::instance().writeBool("video33Viewed", watched);
        enter();
        EXPECT_EQ(view().stageUnlocked, watched);
        EXPECT_EQ(view().otherVideos.front(), !watched) << "unityAdLoaded";
        EXPECT_EQ(view().otherVideos.back(), watched) << "video33Viewed";
    }
}

TEST_F(ShoppingOpening, BecomingActiveLaysTheExitMenuOverTheSceneAndOpensTheGate) {
    // Closed beforehand, so that finding the gate open later can only come from entering the
    // scene.
    engine::Settings::instance().writeBool("touchState", false);
    Shop& s = enter();
    const auto& children = s.getChildren();
    // The menu is found by its type rather than its place among the children. Its order of 100
    // puts it above the frame picture, which has 20.
    const auto menu = std::find_if(children.begin(), children.end(),
                                   [](engine::Node* n) { return dynamic_cast<exitMenu*>(n) != nullptr; });
    ASSERT_NE(menu, children.end());
    EXPECT_EQ((*menu)->getLocalZOrder(), 100);
    EXPECT_TRUE(setting("touchState"));
}

TEST_F(ShoppingOpening, TheIntroBringsHerInAndOffersTheFirstItemAfterEightSeconds) {
    Shop& s = enter();
    struct Beat {
        double at;
        const char* store;   // the store timeline's animation by then
        const char* girl;    // the girl's one-shot by then
        bool offered;
    };
    // The times lie on either side of the steps: 2.9 and 3.1 enclose her arrival at 3 s, 7.95 and
    // 8.05 the first offer at 8 s. A step that moves by more than the margin fails at the row that
    // shows it.
    const Beat beats[] = {{2.9, "", "", false},
                          {3.1, "GirlCome", "", false},
                          {5.1, "GirlCome", "PopUpCome0", false},
                          {7.1, "GirlCome", "PopUpCome2", false},
                          {7.95, "GirlCome", "PopUpCome2", false},
                          {8.05, "itemAni0", "PopUpCome2", true}};
    double now = 0;
    for (const Beat& b : beats) {
        // The beats hold times since entering, so only the difference is stepped: 2.9 s first,
        // then 0.2 s, and 0.1 s before the last row.
        advance(b.at - now);
        now = b.at;
        EXPECT_EQ(s.storeTimeline()->currentAnimation(), b.store) << b.at;
        EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), b.girl) << b.at;
        EXPECT_EQ(view().offered[0], b.offered) << b.at;
        EXPECT_EQ(view().phase, b.offered ? Phase::FirstAisle : Phase::Intro) << b.at;
        EXPECT_EQ(star()->isVisible(), b.offered) << b.at;
        // Tapping is limited to the time before the offer, because a tap on an offered item would
        // take it up and stop the loop that is checked at the end.
        if (!b.offered) {
            // Nothing can be picked during the intro.
            tap(centreOf(item(0)));
            EXPECT_EQ(view().held, -1) << b.at;
        }
    }
    const auto played = effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "effect sounds/shoppingstart.mp3"), 1);
    EXPECT_TRUE(s.storeTimeline()->isPlaying()) << "the offer loops";
}

// ----- the aisles -----

using ShoppingAisle = Shopping;

TEST_F(ShoppingAisle, WithTheGateClosedATouchIsNotClaimedAndNothingHappens) {
    Shop& s = enterReady();
    // Counts the touches that the scene lets through. Three touches go in below, on an item, on
    // home and on forward, and with the gate closed the three must arrive here.
    listenBehind();
    Animations::disableSceneTouch();
    forgetStory();
    for (engine::Vec2 at : {centreOf(item(0)), kHomeAt, kForwardAt}) {
        press(at);
        lift(at);
    }
    EXPECT_EQ(unclaimedTouches, 3);
    EXPECT_EQ(view().held, -1);
    EXPECT_FALSE(s.touchSparkle()->isActive());
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(port.names().size() == 1u) << "only the interstitial of the building step";
}

TEST_F(ShoppingAisle, OnlyTheOfferedItemAnswersAndTakingItUpShowsTheHoldFrame) {
    Shop& s = enterReady();
    listenBehind();
    forgetStory();
    const engine::Vec2 other = centreOf(item(1));
    press(other);
    // Claiming a touch and acting on it are separate: the scene claims this one and shows the
    // sparkle, yet takes nothing, since item 1 has not been offered.
    EXPECT_EQ(view().held, -1);
    EXPECT_TRUE(s.touchSparkle()->isActive()) << "the sparkle answers every touch";
    EXPECT_EQ(s.touchSparkle()->getPosition(), other);
    EXPECT_TRUE(effects().empty());
    lift(other);
    EXPECT_FALSE(s.touchSparkle()->isActive());

    press(centreOf(item(0)));
    EXPECT_EQ(unclaimedTouches, 0) << "both touches are claimed";
    EXPECT_EQ(view().held, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{kSelection});
    EXPECT_FALSE(s.storeTimeline()->isPlaying());
    // Taking an item stops the offer loop and sets the store to a fixed frame for that item, 160
    // for the first. The other hold frames are listed in the test of the whole order.
    EXPECT_EQ(s.storeTimeline()->currentFrame(), 160);
    EXPECT_FALSE(shelfItem(0)->isVisible());
    EXPECT_TRUE(item(0)->isVisible());
    EXPECT_FALSE(star()->isVisible());
    EXPECT_TRUE(handPointer()->isVisible());
    EXPECT_TRUE(s.itemTrail()->isActive());
    EXPECT_EQ(s.itemTrail()->getPosition(), centreOf(item(0)));
}

TEST_F(ShoppingAisle, ALetGoShortOfTheTrolleyGoesHomeAndIsOfferedAgainHalfASecondLater) {
    Shop& s = enterReady();
    press(centreOf(item(0)));
    slide(kAway);
    // The item's position is in the space of the layout root, while the trail is compared with the
    // touch point itself, so only the item needs converting.
    EXPECT_EQ(item(0)->getPosition(), s.layoutRoot()->convertToNodeSpace(kAway));
    EXPECT_EQ(s.itemTrail()->getPosition(), kAway);
    lift(kAway);
    EXPECT_EQ(view().held, -1);
    // The offer survives a failed drag, so the item can be taken before its star and loop are
    // back. The test after this one relies on that gap.
    EXPECT_TRUE(view().offered[0]) << "it can be taken again";
    EXPECT_EQ(item(0)->getPosition(), homes[0]);
    EXPECT_FALSE(item(0)->isVisible());
    EXPECT_TRUE(shelfItem(0)->isVisible());
    EXPECT_FALSE(handPointer()->isVisible());
    EXPECT_FALSE(s.itemTrail()->isActive());

    frames(14);
    // 14 frames are 0.47 s, one short of the half second. Checking on both sides of the fifteenth
    // frame pins the delay exactly.
    EXPECT_FALSE(star()->isVisible());
    EXPECT_FALSE(s.storeTimeline()->isPlaying());
    frames(1);  // 0.5 s
    EXPECT_TRUE(star()->isVisible());
    EXPECT_EQ(s.storeTimeline()->currentAnimation(), "itemAni0");
    EXPECT_TRUE(s.storeTimeline()->isPlaying());

    press(centreOf(item(0)));
    EXPECT_EQ(view().held, 0) << "picked again";
}

TEST_F(ShoppingAisle, TakingAnItemUpAgainCancelsItsComeBack) {
    struct Case {
        const char* what;
        bool dropAfterwards;
    };
    // Both cases leave the pending return without a purpose: either the item is in hand again, or
    // it is already in the trolley. Each runs in a newly entered scene.
    for (const Case c : {Case{"held on", false}, Case{"dropped quickly", true}}) {
        Shop& s = enterReady();
        press(centreOf(item(0)));
        lift(kAway);
        frames(6);  // 0.2 s: its star and offer loop are still to come
        press(centreOf(item(0)));
        ASSERT_EQ(view().held, 0) << c.what;
        if (c.dropAfterwards) {
            slide(centreOf(dropZone()));
            lift(centreOf(dropZone()));
            ASSERT_FALSE(view().offered[0]) << c.what;
        }
        // Together with the six frames above this reaches 0.8 s after the let-go, well past the
        // 0.5 s at which the star would have returned. It is also well short of the next offer, 5
        // s after a drop, so nothing else may move the store.
        advance(0.6);
        EXPECT_FALSE(star()->isVisible()) << c.what << ": no star over an item taken";
        EXPECT_FALSE(s.storeTimeline()->isPlaying()) << c.what;
        EXPECT_EQ(s.storeTimeline()->currentFrame(), 160) << c.what << ": the hold frame stays";
    }
}

TEST_F(ShoppingAisle, TheItemDropsTheMomentItsBoxMeetsTheTrolley) {
    Shop& s = enterReady();
    const engine::Vec2 from = centreOf(item(0)), to = centreOf(dropZone());
    press(from);
    forgetStory();
    int movesBeforeDrop = 0;
    // Walks to the middle of the zone in twenty equal steps, so that the drop can be placed
    // between two moves. While the item is still held after a move, its box must not yet touch the
    // zone's.
    for (int k = 1; k <= 20 && view().held == 0; ++k) {
        const engine::Vec2 at = from + (to - from) * (k / 20.0f);
        slide(at);
        if (view().held == 0) {
            ++movesBeforeDrop;
            EXPECT_FALSE(item(0)->getBoundingBox().intersectsRect(dropZone()->getBoundingBox()));
        }
    }
    // At least one move must pass without a drop, and at most 18 may, so the item has dropped by
    // the nineteenth step, 95 percent of the way. A scene that waited for the centre or the lift
    // would fail.
    EXPECT_GT(movesBeforeDrop, 0);
    EXPECT_LT(movesBeforeDrop, 19) << "it dropped before reaching the middle of the zone";
    EXPECT_FALSE(view().offered[0]);
    EXPECT_EQ(view().held, -1);
    EXPECT_FALSE(item(0)->isVisible());
    EXPECT_FALSE(handPointer()->isVisible());
    // The pictures are numbered from 1 and the items from 0: item 0 drops as 1.png, the next wish
    // is 2.png, and after the aisle change item 5 is asked for with 6.png.
    EXPECT_EQ(find("Girl/troyleeBone/itemDrop")->imageName(), "ShoppingPopup/1.png");
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "itemDropinTroylee");
    const auto played = effects();
    ASSERT_EQ(played.size(), 2u);
    // The order matters: the drag sound first, then one of the remarks. Which remark is played is
    // left open, so the test accepts a range of names.
    EXPECT_EQ(played[0], "effect sounds/drag-item.mp3");
    EXPECT_EQ(played[1].substr(0, 26), "effect sounds/ShoppingExp/");
    EXPECT_TRUE(played[1] >= "effect sounds/ShoppingExp/0.mp3" && played[1] <= "effect sounds/ShoppingExp/5.mp3")
        << played[1];

    // Moving on and lifting the finger change nothing.
    const engine::Vec2 left = item(0)->getPosition();
    // The finger is still down after the drop. As nothing is held, neither its moves nor its lift
    // may carry the item on or send it home.
    slide(kAway);
    lift(kAway);
    EXPECT_EQ(item(0)->getPosition(), left);
    EXPECT_FALSE(item(0)->isVisible());
    EXPECT_EQ(effects().size(), 2u);

    // The follow-up: in the trolley after 1 s, the next wish after 2 s, offered 5 s after the drop.
    frames(29);
    // Frames are counted from the drop, as touches step none: 29 are one short of 1 s, the next
    // one completes it, and 30 more reach 2 s.
    EXPECT_FALSE(trolleyItem(0)->isVisible());
    frames(1);
    EXPECT_TRUE(trolleyItem(0)->isVisible());
    frames(30);
    EXPECT_EQ(find("Girl/popUpBone/PopUpitem")->imageName(), "ShoppingPopup/2.png");
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "PopUpCome0");
    advance(2.0);
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "PopUpCome2");
    frames(29);
    // 60 frames, 2 s and 29 frames make one frame less than 5 s, so the single frame that follows
    // must bring the offer.
    EXPECT_FALSE(view().offered[1]);
    frames(1);
    EXPECT_TRUE(view().offered[1]);
    EXPECT_EQ(star()->getPosition(), homes[1]);
    EXPECT_EQ(s.storeTimeline()->currentAnimation(), "itemAni1");
}

TEST_F(ShoppingAisle, ItemsGoInStrictlyFromFirstToLastWithTheAisleChangeAfterTheFifth) {
    Shop& s = enterReady();
    // The store stands still at each item's own frame while it is held: no frame 460 or 480, as
    // the aisle change lies between the fifth and the sixth.
    const int holdFrames[kItems] = {160, 220, 280, 340, 400, 540, 600, 660, 720, 780};
    for (int i = 0; i < kItems; ++i) {
        ASSERT_TRUE(waitForOffer(i)) << i;
        // Checks the whole row and not just item i, so that an earlier item left on offer or a
        // later one offered too soon is caught as well.
        for (int j = 0; j < kItems; ++j) EXPECT_EQ(view().offered[j], j == i) << "offering " << i << ", item " << j;
        // The star marks where the item waits (the first star stands where the layout put it).
        if (i > 0) {
            EXPECT_EQ(star()->getPosition(), homes[i]) << i;
        }
        // The next one does not answer before its turn.
        if (i + 1 < kItems) {
            tap(centreOf(item(i + 1)));
            EXPECT_EQ(view().held, -1);
        }
        EXPECT_EQ(view().phase, i >= 5 ? Phase::SecondAisle : Phase::FirstAisle) << i;
        press(centreOf(item(i)));
        // The first five frames are 160 + 60 * i, the rest 540 + 60 * (i - 5). For i = 7 that is
        // 540 + 120 = 660.
        EXPECT_EQ(s.storeTimeline()->currentFrame(), holdFrames[i]) << i;
        slide(centreOf(dropZone()));
        lift(centreOf(dropZone()));
        EXPECT_FALSE(view().offered[i]);
        // The fifth drop is followed step by step, as it leads to the aisle change in place of the
        // usual 5 s. The steps add up to 10.05 s, after which item 5 is on offer and the next
        // round's wait returns at once.
        if (i == 4) {
            // 2 s after the drop the aisle changes: a sparkle, then the view moves 2 s later.
            advance(2.05);
            EXPECT_EQ(view().phase, Phase::AisleChange);
            EXPECT_TRUE(endSparkle()->isActive());
            EXPECT_NE(s.storeTimeline()->currentAnimation(), "BgMove");
            advance(2.0);
            EXPECT_EQ(s.storeTimeline()->currentAnimation(), "BgMove");
            EXPECT_EQ(find("Girl/popUpBone/PopUpitem")->imageName(), "ShoppingPopup/6.png");
            advance(5.85);  // 9.9 s after the drop
            EXPECT_FALSE(view().offered[5]) << "the aisle change takes 10 s";
            advance(0.15);
            EXPECT_TRUE(view().offered[5]);
        }
    }
    for (int i = 0; i < kItems; ++i) {
        // The last item needs 1 s after its drop to show, which the first step covers. Going on
        // for each item also shows that they stay in the trolley while the store is being cleared.
        advance(1.05);
        EXPECT_TRUE(trolleyItem(i)->isVisible()) << "every item shows in the trolley: " << i;
    }
}

// ----- the checkout -----

using ShoppingCheckout = Shopping;

TEST_F(ShoppingCheckout, TheTenthItemClearsTheStoreAndBringsTheFirstBag) {
    Shop& s = enterReady();
    for (int i = 0; i < kItems; ++i) {
        ASSERT_TRUE(waitForOffer(i)) << i;
        dropIn(i);
    }
    // Clears the sounds of the drops, so that the first effect recorded afterwards must be the one
    // that ends the shopping.
    forgetStory();
    advance(2.02);
    EXPECT_EQ(effects().front(), "effect sounds/when-shopping-done.mp3");
    EXPECT_TRUE(endSparkle()->isActive());
    EXPECT_EQ(view().phase, Phase::Clearing);
    advance(2.0);
    EXPECT_EQ(s.storeTimeline()->currentAnimation(), "RemoveBg");
    EXPECT_EQ(s.nextButton()->getPosition(), kForwardAt) << "still in place";
    advance(2.0);
    // From here on, 6 s after the last drop, forward has to be tapped at its new place. The
    // pointer is turned and moved in the same step but stays hidden until the cash is held out.
    EXPECT_EQ(s.nextButton()->getPosition(), kForwardAtCheckout);
    EXPECT_FLOAT_EQ(handPointer()->getRotation(), 90);
    EXPECT_EQ(handPointer()->getPosition(), (engine::Vec2{397, 469.71f}));
    EXPECT_FALSE(handPointer()->isVisible());
    EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "bagCome");
    EXPECT_EQ(view().phase, Phase::Clearing);
    advance(1.0);
    EXPECT_EQ(view().phase, Phase::BagWaiting);
    EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "BagAni");
    EXPECT_EQ(effects().back(), "effect sounds/paymenttime.mp3");
}

TEST_F(ShoppingCheckout, ThreeBagTapsEachBringTheNextBagAndTheFourthShowsTheTotal) {
    Shop& s = enterReady();
    shopEverything();
    // One round takes 4.55 s: the scan step 3 s after the tap, the new bag entering by 3.5 s, and
    // the bag waiting a second later. The phase is checked at the top because a tap on the bag
    // counts only while it waits.
    for (int tapNo = 1; tapNo <= 4; ++tapNo) {
        ASSERT_EQ(view().phase, Phase::BagWaiting) << tapNo;
        tap(centreOf(bag()));
        EXPECT_EQ(view().phase, Phase::Scanning);
        EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "ScanneWorking");
        // Taps while the scanner works do nothing.
        advance(1.0);
        tap(centreOf(bag()));
        // The scan is counted at its end, 3 s after the tap, so halfway through the number is
        // still that of the earlier bags.
        EXPECT_EQ(view().scans, tapNo - 1) << tapNo;
        forgetStory();
        advance(1.0);  // 2 s: the scanner's sound goes
        // Exactly one stop is expected. Had the tap in the middle of the scan started another, the
        // sounds and the count would no longer match.
        EXPECT_EQ(storyOf({"stopEffects"}).size(), 1u) << tapNo;
        advance(1.05);  // the scan step, 3 s after the tap
        if (tapNo < 4) {
            EXPECT_EQ(view().scans, tapNo);
            // The first bag and price are number 1, so tap 1 brings 2.png and tap 3 brings 4.png,
            // the last.
            const std::string n = std::to_string(tapNo + 1);
            EXPECT_EQ(find("PaymentBg/price")->imageName(), "Shopping/Price/" + n + ".png");
            EXPECT_EQ(bag()->imageName(), "Shopping/Bag/" + n + ".png");
            EXPECT_FALSE(find("PaymentBg/TotalPrice")->isVisible());
            advance(0.5);
            EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "bagCome");
            tap(centreOf(bag()));
            EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "bagCome") << "not before BagAni";
            advance(1.0);
        } else {
            // The count is of bags brought in after a scan, not of taps, so it ends at 3 although
            // four bags are scanned.
            EXPECT_EQ(view().scans, 3) << "the fourth brings no new bag";
            EXPECT_EQ(bag()->imageName(), "Shopping/Bag/4.png");
            EXPECT_TRUE(find("PaymentBg/TotalPrice")->isVisible());
            EXPECT_TRUE(endSparkle()->isActive());
            EXPECT_EQ(view().phase, Phase::Scanning) << "the cash is not held out yet";
            advance(2.0);
            EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "CashPaymentHandUp");
            advance(0.5);
            EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "CashPaymentExp");
            EXPECT_TRUE(handPointer()->isVisible());
            EXPECT_EQ(view().phase, Phase::CashHeldOut);
            // Another scan would set the payment timeline to a new animation, so a frame number
            // that stays the same shows that the tap was ignored.
            const int standing = s.paymentTimeline()->currentFrame();
            tap(centreOf(bag()));
            EXPECT_EQ(s.paymentTimeline()->currentFrame(), standing) << "no fifth scan";
        }
    }
}

TEST_F(ShoppingCheckout, TheCashPaysOnceAndOnlyOnceItIsHeldOut) {
    Shop& s = enterReady();
    shopEverything();
    engine::Node* cash = find("PaymentBg/DummyCash");
    tap(centreOf(cash));
    EXPECT_NE(s.girlActionTimeline()->currentAnimation(), "RemoveCash") << "not offered yet";
    for (int k = 0; k < 4; ++k) {
        tap(centreOf(bag()));
        // Just over the 4.55 s that a scan and the next bag need, so each following tap finds the
        // bag waiting. After the fourth tap this and the extra second make 5.6 s, past the 5.5 s
        // at which the cash is held out.
        advance(4.6);
    }
    advance(1.0);  // the total shows 3 s after the last tap, the cash 2.5 s later
    ASSERT_EQ(view().phase, Phase::CashHeldOut);
    tap(centreOf(cash));
    EXPECT_EQ(view().phase, Phase::Paid);
    EXPECT_FALSE(handPointer()->isVisible());
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "RemoveCash");
    EXPECT_EQ(s.paymentTimeline()->currentAnimation(), "CashMoveOnMachine");
    advance(1.55);
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "RemovePaymentHand");
    EXPECT_TRUE(endSparkle()->isActive());
    // A second payment would play RemoveCash again, so finding the later animation still current 2
    // s on shows that this tap did nothing.
    tap(centreOf(cash));
    advance(2);
    EXPECT_EQ(s.girlActionTimeline()->currentAnimation(), "RemovePaymentHand") << "paid once";
    EXPECT_FALSE(handPointer()->isVisible());
}

// ----- leaving and the wait for the video -----

using ShoppingLeaving = Shopping;

TEST_F(ShoppingLeaving, HomeClosesTheGateAndFadesToLevelSelection) {
    enterReady();
    forgetStory();
    tap(kHomeAt);
    // The three kinds are filtered together to compare their order. The gate closes first, and the
    // effects are stopped before the selection sound, which would otherwise be cut off by the
    // stop.
    const auto lines = storyOf({"set", "stopEffects", "effect"});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "set touchState=false");
    EXPECT_NE(lines[1].find("stopEffects"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], kSelection);
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1) << "no advertisement on the way home";
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

/// The game's chain with a stand-in for the dance stage.
const framework::SceneRegistry& withStage() {
    using framework::SceneId;
    // Static because the registry is given its address and goes on using it after this function
    // returns. In each row the last two entries are the scenes ahead and behind: from shopping
    // forward leads to the dance stage and home to level selection.
    static const framework::SceneRegistry table({
        {SceneId::Selection, "level selection", GamePlaySceneSelection::createScene, SceneId::DressUp, SceneId::MainMenu},
        {SceneId::Shopping, "the shopping scene", Shop::createScene, SceneId::DanceStage, SceneId::Selection},
        {SceneId::DanceStage, "the dance stage", NoisyLayer::createScene, SceneId::None, SceneId::Selection},
    });
    return table;
}

TEST_F(ShoppingLeaving, ForwardLeadsToTheStageOnceTheVideoWasWatched) {
    // Must be written before the scene is entered, since the scene reads it while being built.
    engine::Settings::instance().writeBool("video10Viewed", true);
    framework::SceneRegistry::use(&withStage());
    Shop& s = enterReady();
    forgetStory();
    tap(kForwardAt);
    EXPECT_EQ(timesSent("callUnityAd10"), 0);
    EXPECT_TRUE(setting("touchState", true)) << "forward leaves the gate open";
    const auto lines = storyOf({"stopEffects", "effect"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("stopEffects"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], kSelection);
    EXPECT_EQ(lines[2], "effect " + std::string(NoisyLayer::sound)) << "the stage is built last";
    // The actions are stopped as forward is taken, so no pending shopping step can play its sounds
    // during the fade.
    EXPECT_EQ(s.getNumberOfRunningActions(), 0u);
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "gametest::NoisyLayer");
}

/// The chain as it stood before the dance stage was built.
const framework::SceneRegistry& withoutStage() {
    using framework::SceneId;
    // The stage keeps its row and its name, but its null create function marks it as not built.
    // The message in the log takes both names from this table.
    static const framework::SceneRegistry table({
        {SceneId::Selection, "level selection", GamePlaySceneSelection::createScene, SceneId::DressUp, SceneId::MainMenu},
        {SceneId::Shopping, "the shopping scene", Shop::createScene, SceneId::DanceStage, SceneId::Selection},
        {SceneId::DanceStage, "the dance stage", nullptr, SceneId::None, SceneId::Selection},
    });
    return table;
}

TEST_F(ShoppingLeaving, WhileTheStageIsToComeForwardSaysSoAndStays) {
    engine::Settings::instance().writeBool("video10Viewed", true);
    framework::SceneRegistry::use(&withoutStage());
    Shop& s = enterReady();
    tap(kForwardAt);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"scenes: the dance stage is not built yet; staying on the shopping scene"}));
    advance(1);
    EXPECT_EQ(runningLayer(), &s);
    press(centreOf(item(0)));
    EXPECT_EQ(view().held, 0) << "the scene goes on";
}

TEST_F(ShoppingLeaving, TheVideoWatchedToTheEndUnlocksForwardAfterACheck) {
    framework::SceneRegistry::use(&withStage());
    engine::Settings::instance().writeBool("soundState", true);
    Shop& s = enterReady();
    forgetStory();
    tap(kForwardAt);
    // The request goes out once, and the key kResumeKey marks the check that then waits for
    // isUnityPlaying to become false.
    EXPECT_EQ(timesSent("callUnityAd10"), 1);
    EXPECT_TRUE(setting("isUnityPlaying"));
    EXPECT_EQ(storyOf({"music"}).size(), 1u);
    EXPECT_EQ(storyOf({"music"}).front().substr(0, 11), "music pause");
    EXPECT_EQ(effects(), std::vector<std::string>{kSelection});
    EXPECT_TRUE(s.isScheduled(Shop::kResumeKey));

    // The host rewards the video, then clears the flag when it closes; the scene plays on.
    reply("returnFromUnity", "10");
    EXPECT_TRUE(setting("video10Viewed"));
    advance(1);
    // The reward is already in the settings, but the scene still works from the copy made when it
    // was built and renews it only when the check finds the video closed.
    EXPECT_FALSE(view().stageUnlocked) << "the scene reads the reward only once the video has closed";
    press(centreOf(item(0)));
    EXPECT_EQ(view().held, 0) << "touches go on during the wait";
    lift(kAway);
    engine::Settings::instance().writeBool("isUnityPlaying", false);
    frames(9);  // 0.3 s
    // The check ends itself once it has seen the cleared flag, and in the same go unlocks the
    // stage and resumes the music. The second tap on forward therefore leaves without asking for a
    // video.
    EXPECT_FALSE(s.isScheduled(Shop::kResumeKey));
    EXPECT_TRUE(view().stageUnlocked);
    EXPECT_EQ(storyOf({"music"}).back().substr(0, 12), "music resume");

    tap(kForwardAt);
    EXPECT_EQ(timesSent("callUnityAd10"), 1);
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "gametest::NoisyLayer");
}

TEST_F(ShoppingLeaving, AHostThatNeverClearsTheFlagKeepsTheMusicPausedAndEachTapAsksAgain) {
    engine::Settings::instance().writeBool("soundState", true);
    Shop& s = enterReady();
    forgetStory();
    // The stage stays locked for the scene while the flag is set, so each tap sends a new request
    // instead of being swallowed by the one still open.
    for (int k = 1; k <= 3; ++k) {
        tap(kForwardAt);
        EXPECT_EQ(timesSent("callUnityAd10"), k);
        advance(2);
    }
    reply("returnFromUnity", "10");
    advance(10);
    EXPECT_TRUE(s.isScheduled(Shop::kResumeKey));
    // Even a stored reward does not unlock the stage while the video counts as playing, so the
    // fourth tap below asks again.
    EXPECT_FALSE(view().stageUnlocked);
    for (const std::string& line : storyOf({"music"})) EXPECT_EQ(line.substr(0, 11), "music pause") << line;
    tap(kForwardAt);
    EXPECT_EQ(timesSent("callUnityAd10"), 4) << "still asking";
    EXPECT_EQ(runningLayer(), &s);

    // Every tap scheduled the check again under the one key: once cleared, the music comes back
    // once.
    engine::Settings::instance().writeBool("isUnityPlaying", false);
    advance(1);
    const auto music = storyOf({"music"});
    // rfind with position 0 tests whether the line begins with the text. Four checks left running
    // side by side would have given four resumes.
    EXPECT_EQ(std::count_if(music.begin(), music.end(), [](const std::string& l) { return l.rfind("music resume", 0) == 0; }),
              1);
    EXPECT_TRUE(view().stageUnlocked);
}

}  // namespace
}  // namespace gametest
