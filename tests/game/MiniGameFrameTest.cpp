// The skeleton every activity stands on, on the small fixtures of FrameFixture.h: the grid and its
// pages, the flight of an item in both forms, the photo in both forms, leaving, and what the
// physics form adds.
#include "FrameFixture.h"
#include "Harness.h"
#include "TestLayers.h"

#include "framework/Steps.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Settings.h>
#include <engine/Texture.h>

#include <algorithm>
#include <filesystem>

namespace gametest {
namespace {

constexpr double kFrame = 1.0 / 30.0;

// Base for the suites below. The aliases FrameGrid, FrameFlight, FramePhoto and FrameForms all
// name this same class, so they differ only in the suite name a failure is reported under, while
// FrameLeaving extends it with a scene table. A test enters a scene first and then drives its
// methods directly, reading results from the node tree, the story and the messages sent to the
// host.
class Frame : public GameTest {
protected:
    // The cast is unchecked: it holds because the scene just made current is the one whose layer
    // is fetched. The reference is borrowed, so a test that looks at the layer after leaving it
    // has to retain it first.
    PlainFixture& enterPlain() {
        runFirstScene(PlainFixture::createScene());
        return *static_cast<PlainFixture*>(runningLayer());
    }
    PhysicsFixture& enterPhysics() {
        runFirstScene(PhysicsFixture::createScene());
        return *static_cast<PhysicsFixture*>(runningLayer());
    }
    // Plain addition, so it gives the right screen point only while the layer and the grid are
    // unscaled. The banner test squeezes the layer and converts through the nodes instead.
    static engine::Vec2 gridPoint(engine::Vec2 inGrid) { return kFixtureGridAt + inGrid; }
    /// How many thumbnails of the whole table are shown.
    template <class Scene>
    static int shownThumbnails(const Scene& scene) {
        // The bounds are read from the scene as they stand now, so a test that changes the counts
        // also changes what is walked. Each cell inside them must hold a thumbnail, since the
        // result is dereferenced unchecked. The flag read is the thumbnail's own: a hidden grid
        // does not lower the count.
        int shown = 0;
        for (int c = 0; c < scene.categoryCount; ++c)
            for (int p = 0; p < scene.pageCount; ++p)
                for (int s = 0; s < scene.slotsPerPage; ++s) shown += scene.thumbnail(c, p, s)->isVisible();
        return shown;
    }
    // Matches whole message names and ignores their contents. The cast turns the signed distance
    // of std::count into the int the expectations compare with.
    int timesSent(const std::string& name) const {
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    // A setting that was never written reads as open, so a test that expects a closed gate proves
    // that something wrote false.
    bool gateOpen() const { return engine::Settings::instance().readBool("touchState", true); }
};

// ----- the grid -----

using FrameGrid = Frame;

TEST_F(FrameGrid, ThumbnailsAreMadeByTheScenesRuleAndTaggedWithTheirRunningIndex) {
    PlainFixture& scene = enterPlain();
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 2; ++s) {
                engine::Sprite* t = scene.thumbnail(c, p, s);
                ASSERT_NE(t, nullptr);
                // The index runs through the pages of one category and starts again in the next:
                // page 1, slot 1 is 1 * 2 + 1 = 3 in both categories. A tag therefore identifies a
                // thumbnail only together with its category.
                EXPECT_EQ(t->getTag(), p * 2 + s);
                EXPECT_EQ(t->imageName(), fixturePicture(c, p * 2 + s));
                // The position depends on the slot alone. Page 0 and page 1 share the same places,
                // so visibility is all that keeps one page from covering another.
                EXPECT_EQ(t->getPosition(), kFixtureSlots[s]) << "pages lie on top of each other";
                EXPECT_EQ(t->getParent(), scene.itemGrid());
                EXPECT_EQ(t->getLocalZOrder(), 3);
            }
    // One index at a time leaves its range, with the other two valid: category 2 of 2, page 2 of
    // 2, then a negative slot. Each gives null instead of reading past the table.
    EXPECT_EQ(scene.thumbnail(2, 0, 0), nullptr) << "outside the extent";
    EXPECT_EQ(scene.thumbnail(0, 2, 0), nullptr);
    EXPECT_EQ(scene.thumbnail(0, 0, -1), nullptr);
}

TEST_F(FrameGrid, OpeningACategoryShowsTheGridAndOnlyThatPage) {
    PlainFixture& scene = enterPlain();
    scene.openCategory(1);
    EXPECT_EQ(scene.currentCategory, 1);
    EXPECT_TRUE(scene.itemGrid()->isVisible());
    // Thumbnails are visible from the moment they are made, so opening has to hide the other six
    // of the eight. The count of two and the two checks below together leave no room for a stray
    // one.
    EXPECT_EQ(shownThumbnails(scene), 2);
    EXPECT_TRUE(scene.thumbnail(1, 0, 0)->isVisible());
    EXPECT_TRUE(scene.thumbnail(1, 0, 1)->isVisible());

    // Closing clears the flag of the thumbnails as well as that of the grid. Showing the grid node
    // alone afterwards brings no thumbnail back.
    scene.gridFunOut();
    EXPECT_EQ(shownThumbnails(scene), 0);
    EXPECT_FALSE(scene.itemGrid()->isVisible());
}

TEST_F(FrameGrid, TheArrowsWrapAroundThePages) {
    struct Case {
        int pageCount;
        int from;
        bool forward;
        int expected;
    };
    // The last pair is the one that tells a wrap from a toggle: with three pages, forward from 2
    // gives 0 and back from 0 gives 2. Going back needs care because (0 - 1) % 3 is -1 in C++, not
    // 2.
    const Case cases[] = {
        {2, 0, true, 1}, {2, 1, true, 0}, {2, 0, false, 1}, {2, 1, false, 0},
        {1, 0, true, 0}, {1, 0, false, 0},  // one page: the arrows leave it
        {3, 2, true, 0}, {3, 0, false, 2},
    };
    PlainFixture& scene = enterPlain();
    for (const Case& c : cases) {
        // Count and page are both set by hand for each case, so no case depends on where the one
        // before it ended.
        scene.pageCount = c.pageCount;
        scene.currentPage = c.from;
        c.forward ? scene.turnPageForward() : scene.turnPageBack();
        EXPECT_EQ(scene.currentPage, c.expected)
            << c.pageCount << " pages, from " << c.from << (c.forward ? " forward" : " back");
    }
}

TEST_F(FrameGrid, ThePageIsKeptWhenAnotherCategoryOpens) {
    PlainFixture& scene = enterPlain();
    scene.openCategory(0);
    scene.turnPageForward();
    // Opening a category does not reset the page: category 0 was left on page 1, so category 1
    // opens on its own page 1. The checks cover both ways this could go wrong, the new category's
    // first page showing and the old category's page staying.
    scene.openCategory(1);
    EXPECT_EQ(scene.currentPage, 1);
    EXPECT_TRUE(scene.thumbnail(1, 1, 0)->isVisible());
    EXPECT_FALSE(scene.thumbnail(1, 0, 0)->isVisible());
    EXPECT_FALSE(scene.thumbnail(0, 1, 0)->isVisible()) << "the other category's page went";
}

TEST_F(FrameGrid, ArrowsAnswerByTheirOwnFlagInTheGridsSpace) {
    PlainFixture& scene = enterPlain();
    EXPECT_TRUE(scene.forwardArrowHit(gridPoint(kFixtureForwardAt)));
    EXPECT_TRUE(scene.backwardArrowHit(gridPoint(kFixtureBackwardAt)));
    EXPECT_FALSE(scene.forwardArrowHit(gridPoint(kFixtureBackwardAt)));
    EXPECT_FALSE(scene.forwardArrowHit(kFixtureForwardAt)) << "the point is taken into the grid's space";
    // Relies on the forward arrow being the grid's first child. Only that one is hidden, so the
    // backward arrow still answering shows that each arrow is judged by its own visibility.
    scene.itemGrid()->getChildren().front()->setVisible(false);
    EXPECT_FALSE(scene.forwardArrowHit(gridPoint(kFixtureForwardAt))) << "a hidden arrow";
    EXPECT_TRUE(scene.backwardArrowHit(gridPoint(kFixtureBackwardAt)));
}

TEST_F(FrameGrid, PickingFindsTheShownThumbnailUnderTheFinger) {
    PlainFixture& scene = enterPlain();
    using When = PlainFixture::PickWhen;
    scene.openCategory(1);
    scene.turnPageForward();
    // Slot 1 lies at the same place on both pages and in both categories, so the point alone fits
    // four thumbnails. Only the shown one may answer: category 1, page 1, slot 1, with index 1 * 2
    // + 1 = 3.
    const auto pick = scene.pickThumbnail(gridPoint(kFixtureSlots[1]), When::ThumbnailAndGridShown);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->thumbnail, scene.thumbnail(1, 1, 1));
    EXPECT_EQ(pick->page, 1);
    EXPECT_EQ(pick->slot, 1);
    EXPECT_EQ(pick->index, 3);
    EXPECT_FALSE(scene.pickThumbnail({5, 5}, When::ThumbnailAndGridShown).has_value()) << "off the grid";
}

TEST_F(FrameGrid, HiddenThumbnailsNeverAnswer) {
    PlainFixture& scene = enterPlain();
    using When = PlainFixture::PickWhen;
    const engine::Vec2 underFinger = gridPoint(kFixtureSlots[0]);

    // Made shown, but the grid is still hidden.
    EXPECT_FALSE(scene.pickThumbnail(underFinger, When::ThumbnailAndGridShown).has_value());
    // No category has been opened yet, but the thumbnails' own flags are still set from their
    // making. This is the one state in which the two modes disagree.
    EXPECT_TRUE(scene.pickThumbnail(underFinger, When::ThumbnailShown).has_value())
        << "scenes that test only the thumbnail still find it";

    scene.openCategory(0);
    scene.gridFunOut();
    EXPECT_FALSE(scene.pickThumbnail(underFinger, When::ThumbnailAndGridShown).has_value());
    // After a close even the looser mode finds nothing, because the thumbnails' own flags were
    // cleared along with the grid's.
    EXPECT_FALSE(scene.pickThumbnail(underFinger, When::ThumbnailShown).has_value());

    // The grid shown again with the thumbnails still hidden.
    scene.itemGrid()->setVisible(true);
    EXPECT_FALSE(scene.pickThumbnail(underFinger, When::ThumbnailAndGridShown).has_value());
}

TEST_F(FrameGrid, CategoryButtonsAnswerInButtonOrder) {
    PlainFixture& scene = enterPlain();
    EXPECT_EQ(scene.categoryButtonAt(kFixtureButtonsAt[1]), 1);
    // With two buttons at one place the lower index wins, so the order of the buttons decides and
    // not which was moved last. A point on no button gives -1, which callers must test before
    // using the result as a category.
    scene.categoryButtons_[1]->setPosition(kFixtureButtonsAt[0]);  // both under the finger
    EXPECT_EQ(scene.categoryButtonAt(kFixtureButtonsAt[0]), 0);
    EXPECT_EQ(scene.categoryButtonAt({480, 320}), -1);
}

TEST_F(FrameGrid, AGridTooBigForTheTableMakesNoThumbnailsAndSaysSo) {
    PlainFixture& scene = enterPlain();
    // The count is raised after the scene was built, so only the direct call below sees it. It has
    // to be refused before anything is written, and the refusal shows as one log line.
    scene.categoryCount = 21;
    forgetStory();
    scene.makeThumbnails(kFixtureSlots, fixturePicture, 3);
    EXPECT_EQ(logLines().size(), 1u);
    // The category count goes back to a good value so that the second refusal can only come from
    // the slots. The log is not emptied in between, which is why the expected total is two.
    scene.categoryCount = 2;
    scene.slotsPerPage = 3;  // more slots than positions
    scene.makeThumbnails(kFixtureSlots, fixturePicture, 3);
    EXPECT_EQ(logLines().size(), 2u);
}

// ----- the flight -----

using FrameFlight = Frame;

TEST_F(FrameFlight, TheIntFormFliesFromTheThumbnailToTheTargetAndLandsAfterItsTime) {
    PlainFixture& scene = enterPlain();
    scene.openCategory(0);
    engine::Sprite* thumbnail = scene.thumbnail(0, 0, 1);
    const engine::Vec2 start = gridPoint(kFixtureSlots[1]);
    // The target hangs in the body and not in the layer, so its own position is halved for the
    // body's scale and then moved by the body's place. The flight has to make the same conversion
    // to end here.
    const engine::Vec2 end = kFixtureBodyAt + kFixtureTargetsAt[0] * 0.5f;
    // Taken before the flight so that one more child means the flying copy and nothing else, and
    // the same number after landing means the copy was removed.
    const std::size_t before = scene.getChildren().size();

    scene.updateTexture(0, "fixture/item.png", thumbnail, scene.target[0], 1);
    ASSERT_EQ(scene.getChildren().size(), before + 1);
    engine::Node* flying = nullptr;
    // The copy is recognised by its picture, as the call hands nothing back. The target takes the
    // same picture only on landing and sits deeper in the tree, so it cannot be mistaken for the
    // copy here.
    for (engine::Node* child : scene.getChildren())
        if (child->imageName() == "fixture/item.png") flying = child;
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getPosition(), start);
    EXPECT_FLOAT_EQ(flying->getScale(), 0.15f);
    EXPECT_EQ(flying->getLocalZOrder(), 5);
    EXPECT_TRUE(scene.itemTrail()->isActive());
    EXPECT_TRUE(scene.itemGrid()->isVisible()) << "the int form leaves the grid to the scene";

    // Brackets the flight time to one frame: 20 frames are 20 / 30 = 0.667 s and 21 are 0.7 s. The
    // target stays hidden until the landing, so the item is not seen in two places.
    frames(20);  // 0.67 s: still on its way
    EXPECT_TRUE(scene.landings.empty());
    EXPECT_FALSE(scene.target[0]->isVisible());
    frames(1);  // 0.7 s
    ASSERT_EQ(scene.landings.size(), 1u);
    const minigame::ItemFlight& landed = scene.landings.front();
    EXPECT_EQ(landed.index, 1);
    EXPECT_EQ(landed.category, 0);
    EXPECT_NEAR(landed.end.x, end.x, 1e-3);
    EXPECT_NEAR(landed.end.y, end.y, 1e-3);
    EXPECT_EQ(scene.target[0]->imageName(), "fixture/item.png");
    EXPECT_TRUE(scene.target[0]->isVisible());
    EXPECT_EQ(scene.getChildren().size(), before) << "the flying copy is gone";
    EXPECT_FALSE(scene.itemTrail()->isActive()) << "the trail stops at the end";
    EXPECT_EQ(scene.itemTrail()->getPosition(), end);
}

TEST_F(FrameFlight, ThePointFormClosesTheGridAndStartsWhereItIsTold) {
    PlainFixture& scene = enterPlain();
    scene.openCategory(1);
    // The type of the last argument picks the form: an int is a slot index, a Vec2 a starting
    // point. As the start is given, the thumbnail may be null here.
    scene.updateTexture(1, "fixture/item.png", nullptr, scene.target[1], engine::Vec2{640, 80});
    EXPECT_FALSE(scene.itemGrid()->isVisible());
    EXPECT_EQ(shownThumbnails(scene), 0);
    EXPECT_EQ(scene.itemTrail()->getPosition(), (engine::Vec2{640, 80}));
    advance(0.7);
    ASSERT_EQ(scene.landings.size(), 1u);
    EXPECT_EQ(scene.landings.front().start, (engine::Vec2{640, 80}));
    EXPECT_EQ(scene.target[1]->imageName(), "fixture/item.png");
}

TEST_F(FrameFlight, UnderTheBannerTheCopyStillFliesFromWhereItWasTakenToItsPart) {
    PlainFixture& scene = enterPlain();
    // With the anchor in the corner the squeeze leaves the origin in place, so a layer height y
    // appears on the screen at 0.85 * y.
    scene.setAnchorPoint({0, 0});
    scene.setScaleY(0.85f);  // squeezed under a banner
    scene.openCategory(0);
    engine::Sprite* thumbnail = scene.thumbnail(0, 0, 0);
    // Thumbnail and target hang under different parents, so both are taken to screen space, the
    // one space in which they can be compared with the trail and the landings.
    const engine::Vec2 thumbnailOnScreen = thumbnail->getParent()->convertToWorldSpace(thumbnail->getPosition());
    const engine::Vec2 targetOnScreen = scene.target[1]->getParent()->convertToWorldSpace(scene.target[1]->getPosition());

    scene.updateTexture(0, "fixture/item.png", thumbnail, scene.target[1], 0);
    const engine::Vec2 trailStart = scene.convertToWorldSpace(scene.itemTrail()->getPosition());
    EXPECT_NEAR(trailStart.x, thumbnailOnScreen.x, 1e-3);
    EXPECT_NEAR(trailStart.y, thumbnailOnScreen.y, 1e-3);
    // The point form starts at a scene point: the finger, in the layer's space.
    scene.updateTexture(1, "fixture/other.png", nullptr, scene.target[1], scene.convertToNodeSpace({640, 80}));
    // Both flights began in the same frame, one in each form, so this single wait covers both
    // landings.
    advance(0.7);
    ASSERT_EQ(scene.landedAt.size(), 2u);
    for (engine::Vec2 at : scene.landedAt) {
        EXPECT_NEAR(at.x, targetOnScreen.x, 1e-3);
        EXPECT_NEAR(at.y, targetOnScreen.y, 1e-3);
    }
    // A finger at screen height 80 is at 80 / 0.85 = 94.1 in the squeezed layer, and that is the
    // value the flight must carry. Passing 80 unconverted would start the copy at screen height
    // 68.
    EXPECT_NEAR(scene.landings.back().start.y, 80 / 0.85f, 1e-3);
}

TEST_F(FrameFlight, TwoFlightsEachLandTheirOwnItemAndTheLaterWins) {
    PlainFixture& scene = enterPlain();
    scene.updateTexture(0, "fixture/first.png", scene.thumbnail(0, 0, 0), scene.target[0], 0);
    frames(10);
    scene.updateTexture(0, "fixture/second.png", scene.thumbnail(0, 0, 1), scene.target[0], 1);
    // The first flight has now had 10 + 11 = 21 frames and lands, while the second has had 11 and
    // is still flying. Ten more frames bring the second to its own 21. Each flight must keep its
    // own picture and index, or the first landing would already show the second item.
    frames(11);
    ASSERT_EQ(scene.landings.size(), 1u);
    EXPECT_EQ(scene.target[0]->imageName(), "fixture/first.png");
    frames(10);
    ASSERT_EQ(scene.landings.size(), 2u);
    EXPECT_EQ(scene.landings.back().index, 1);
    EXPECT_EQ(scene.target[0]->imageName(), "fixture/second.png");
}

TEST_F(FrameFlight, AnItemPutOnAtOnceLandsInTheSameCallFromWhereItStartsWithoutATrail) {
    PlainFixture& scene = enterPlain();
    minigame::ItemFlight flight;
    flight.category = 1;
    flight.path = "fixture/item.png";
    flight.target = scene.target[1];
    flight.start = {640, 80};
    // Far from the start on purpose: a copy that moved at all towards the end would fail the
    // position check in the callback.
    flight.end = {10, 10};
    int landings = 0;
    minigame::landAtOnce(&scene, scene.flightStyle_, flight, [&](const minigame::ItemFlight& f) {
        ++landings;
        // A failed ASSERT returns from the lambda only, not from the test. The landing is counted
        // before it, so the check after the call still tells whether the callback ran.
        ASSERT_NE(f.flying, nullptr);
        EXPECT_EQ(f.flying->getParent(), &scene);
        EXPECT_EQ(f.flying->getPosition(), (engine::Vec2{640, 80})) << "it never moves";
        EXPECT_FLOAT_EQ(f.flying->getScale(), 0.15f);
        EXPECT_EQ(f.flying->getLocalZOrder(), 5);
        // The callback is handed the copy while it is still on the scene, and here it is the
        // callback that takes it off.
        f.flying->removeFromParent(true);
    });
    EXPECT_EQ(landings, 1) << "before the call returns";
    EXPECT_FALSE(scene.itemTrail()->isActive());
    // One second, longer than the 0.7 s of a real flight, so a landing that had been scheduled as
    // well would show up as a second count.
    frames(30);
    EXPECT_EQ(landings, 1);
}

// ----- the photo -----

using FramePhoto = Frame;

TEST_F(FramePhoto, TheInlineCameraClosesTheGateHidesTheButtonsAndCapturesTheWholeArea) {
    PlainFixture& scene = enterPlain();
    // Starts squeezed so that the return to 1.0 below is a real change. The capture covers the
    // whole area only if the scale is undone before the frame is drawn.
    scene.setScale(1.0f, 0.85f);
    forgetStory();
    scene.takePhoto();
    EXPECT_FALSE(gateOpen());
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/camera.mp3", "effect sounds/completion.mp3"}));
    EXPECT_FALSE(scene.homeButton()->isVisible());
    EXPECT_FALSE(scene.cameraButton()->isVisible());
    EXPECT_FALSE(scene.nextButton()->isVisible());
    EXPECT_FLOAT_EQ(scene.getScaleY(), 1.0f);
    // Emptying the cache makes the snapshot load the new picture from disk later on, instead of
    // reusing a texture from an earlier photo.
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
    EXPECT_TRUE(engine::Director::instance().wantsDraw()) << "a capture waits for the next drawn frame";
}

TEST_F(FramePhoto, AfterASuccessfulCaptureTheSnapshotComesAndTheGateOpensAfterThreeAndAHalfSeconds) {
    PlainFixture& scene = enterPlain();
    scene.takePhoto();
    // takePhoto only asks for the capture; this call completes it, and what depends on the result
    // happens from here on. The picture measures half the capture on each side, so 640 by 480
    // becomes 320 by 240.
    finishCapture(true, {640, 480});
    EXPECT_TRUE(std::filesystem::exists(folder / MiniGameScene::kPhotoFile));
    EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), "snap");
    EXPECT_EQ(scene.snapshot().picture()->getContentSize(), (engine::Size{320, 240})) << "the new photo";
    EXPECT_FALSE(scene.homeButton()->isVisible()) << "the buttons wait for save or close";

    // The gate time is pinned to one frame, counted from the finished capture: 104 / 30 = 3.47 s
    // is still closed and 105 / 30 = 3.5 s is open.
    frames(104);  // 3.47 s
    EXPECT_FALSE(gateOpen());
    frames(1);  // 3.5 s
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(scene.homeButton()->isVisible());
}

TEST_F(FramePhoto, AFailedCaptureBringsBackWhatTheCameraHidWithoutTheFrameAndOpensTheGateSoon) {
    // The physics form is used because it has the sound menu, one more node that the camera hides
    // and a failure must bring back.
    PhysicsFixture& scene = enterPhysics();
    scene.takePhoto();
    finishCapture(false);
    EXPECT_TRUE(scene.homeButton()->isVisible());
    EXPECT_TRUE(scene.cameraButton()->isVisible());
    EXPECT_TRUE(scene.nextButton()->isVisible());
    engine::Node* soundMenu = nullptr;
    for (engine::Node* child : scene.getChildren())
        if (std::string(child->typeName()) == "menu") soundMenu = child;
    ASSERT_NE(soundMenu, nullptr);
    EXPECT_TRUE(soundMenu->isVisible()) << "the sound button too";
    // Both names are ruled out: the timeline may neither bring a frame in nor take one away. With
    // no frame there is no save or close to tap, so the buttons have to come back by themselves.
    EXPECT_NE(scene.snapshot().timeline()->currentAnimation(), "snapOut") << "no frame came, so none goes";
    EXPECT_NE(scene.snapshot().timeline()->currentAnimation(), "snap");

    frames(5);  // 0.17 s
    EXPECT_FALSE(gateOpen());
    frames(1);  // 0.2 s
    EXPECT_TRUE(gateOpen());
}

TEST_F(FramePhoto, EachCaptureAppliesTheBannerScaleAgain) {
    engine::Settings::instance().writeBool("scaleY", true);
    // Against the design height of 640, 64 leaves (640 - 64) / 640 = 0.9, the scale expected after
    // each capture.
    engine::Settings::instance().writeInt("adData", 64);
    PlainFixture& scene = enterPlain();
    // The second round starts from the 0.9 the first one left, so it shows that a photo undoes the
    // scale each time and that a failed capture puts it back too. The wait of 4 s outlasts the 3.5
    // s gate.
    for (bool ok : {true, false}) {
        scene.takePhoto();
        EXPECT_FLOAT_EQ(scene.getScaleY(), 1.0f);
        finishCapture(ok);
        EXPECT_FLOAT_EQ(scene.getScaleY(), 0.9f) << (ok ? "after a photo" : "after a failed one");
        advance(4);
    }
}

TEST_F(FramePhoto, TheSnapshotAlwaysShowsTheNewestCapture) {
    PlainFixture& scene = enterPlain();
    scene.takePhoto();
    finishCapture(true, {400, 300});
    advance(4);
    scene.closeTapped();
    scene.takePhoto();
    finishCapture(true, {800, 600});
    // The first photo would measure 200 by 150. Getting 400 by 300 proves that the picture was
    // loaded again and not kept from the first capture.
    EXPECT_EQ(scene.snapshot().picture()->getContentSize(), (engine::Size{400, 300}));
}

TEST_F(FramePhoto, ForwardButtonTappedLeavesTheGateOpenAndClosesTheGrid) {
    PhysicsFixture& scene = enterPhysics();
    scene.openCategory(0);
    forgetStory();
    scene.forwardButtonTapped();
    // This is where it differs from takePhoto: the gate is left alone and only the camera sound is
    // played, without the completion sound. Hiding the buttons and showing the snapshot afterwards
    // are the same.
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/camera.mp3"}));
    EXPECT_FALSE(scene.itemGrid()->isVisible());
    EXPECT_FALSE(scene.homeButton()->isVisible());
    finishCapture(true);
    EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), "snap");
}

TEST_F(FramePhoto, SaveBringsTheButtonsBackTakesTheFrameAwayAndAsksTheHostToKeepThePhoto) {
    PlainFixture& scene = enterPlain();
    scene.takePhoto();
    finishCapture(true);
    advance(4);
    scene.saveTapped();
    EXPECT_TRUE(scene.homeButton()->isVisible());
    EXPECT_TRUE(scene.nextButton()->isVisible());
    EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_EQ(timesSent("savePhoto"), 1);
    // Looks at the last message, so nothing may be sent to the host after the save request.
    EXPECT_NE(port.messages().back().find("\"savePhoto\""), std::string::npos);
}

TEST_F(FramePhoto, CloseSendsNothingAndItsButtonKeepsTheScaleItEndsWith) {
    PlainFixture& scene = enterPlain();
    scene.takePhoto();
    finishCapture(true);
    advance(4);
    const std::size_t sent = port.messages().size();
    engine::Node* close = scene.snapshot().closeButton();
    scene.closeTapped();
    EXPECT_TRUE(scene.cameraButton()->isVisible());
    EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), "snapOut");
    frames(3);  // 0.1 s: on its way down to 1.0 and dimmed
    EXPECT_LT(close->getColor().r, 255);
    advance(0.5);
    EXPECT_FLOAT_EQ(close->getScale(), 1.2f);
    EXPECT_EQ(close->getColor(), (engine::Color3B{255, 255, 255}));

    // A second press from rest, measured at its two ends: 6 frames take the button down to 1.0 and
    // 6 more bring it back to 1.2. Were the end scale taken from wherever the button happened to
    // be, repeated taps would shrink it.
    scene.closeTapped();
    frames(6);  // 0.2 s: down at 1.0
    EXPECT_NEAR(close->getScale(), 1.0f, 1e-4);
    frames(6);
    EXPECT_FLOAT_EQ(close->getScale(), 1.2f);
    EXPECT_EQ(port.messages().size(), sent);
}

// Closing from the code (the scene moves on with a picture still up) closes only a frame that is
// up: one that never came, or has gone already, must not slide out across the scene again.
TEST_F(FramePhoto, CloseIfOpenTakesAwayOnlyAPictureThatIsUp) {
    // The four states a scene can be in when the code closes the picture. PictureUp is the only
    // one in which closeIfOpen may touch the timeline; in the others it has to leave animation and
    // frame as they are.
    enum Before { NoPhoto, PictureUp, Saved, FailedCapture };
    for (const Before before : {NoPhoto, PictureUp, Saved, FailedCapture}) {
        SCOPED_TRACE(before);
        PlainFixture& scene = enterPlain();
        if (before != NoPhoto) {
            scene.takePhoto();
            finishCapture(before != FailedCapture);
            advance(4);
        }
        if (before == Saved) scene.saveTapped();
        // Lets a slide-out begun by the save run to its end, so that the frame number recorded
        // next stands still and can be compared after the call.
        advance(1);
        const std::string animation = scene.snapshot().timeline()->currentAnimation();
        const int frame = scene.snapshot().timeline()->currentFrame();
        const float closeScale = scene.snapshot().closeButton()->getScale();
        const std::size_t sent = port.messages().size();

        scene.snapshot_.closeIfOpen();
        // The buttons have to be visible after the call in all four states, also where the picture
        // was never up.
        EXPECT_TRUE(scene.homeButton()->isVisible());
        EXPECT_TRUE(scene.cameraButton()->isVisible());
        EXPECT_EQ(port.messages().size(), sent);
        if (before != PictureUp) {
            EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), animation);
            EXPECT_EQ(scene.snapshot().timeline()->currentFrame(), frame);
            continue;
        }
        EXPECT_EQ(scene.snapshot().timeline()->currentAnimation(), "snapOut");
        frames(3);
        // Unlike closeTapped, closing from the code does not play the button's press, so three
        // frames later the scale is still the one recorded before.
        EXPECT_FLOAT_EQ(scene.snapshot().closeButton()->getScale(), closeScale) << "no press";
        const int goingOut = scene.snapshot().timeline()->currentFrame();
        // Called in the middle of the slide-out. Starting "snapOut" over would throw the frame
        // number back, so an unchanged number shows that the second call did nothing.
        scene.snapshot_.closeIfOpen();
        EXPECT_EQ(scene.snapshot().timeline()->currentFrame(), goingOut) << "closed once, not again";
    }
}

TEST_F(FramePhoto, SaveAndCloseAnswerInTheFramesOwnSpace) {
    PlainFixture& scene = enterPlain();
    scene.takePhoto();
    finishCapture(true);
    advance(1);  // "snap" has brought the frame in
    engine::Node* save = scene.snapshot().saveButton();
    engine::Node* close = scene.snapshot().closeButton();
    // A bounding box is given in the parent's space, so its centre goes through the parent, and
    // not the node itself, to become a screen point.
    auto centre = [](engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        return n->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    };
    EXPECT_TRUE(scene.snapshot().saveHit(centre(save)));
    EXPECT_FALSE(scene.snapshot().closeHit(centre(save)));
    EXPECT_TRUE(scene.snapshot().closeHit(centre(close)));
}

// One photo, one save: the button that slides out with the frame, or that stands there after a
// capture that failed, sends nothing more (the host would store the same picture again, or an
// older one).
TEST_F(FramePhoto, SaveAnswersOncePerPhotoAndNeverForACaptureThatFailed) {
    PlainFixture& scene = enterPlain();
    engine::Node* save = scene.snapshot().saveButton();
    // The button moves with the frame, so its place is worked out anew for each tap. The tap
    // handler runs only if the hit test accepts the point, as it would for a real finger.
    auto saveWhereItStands = [&] {
        const engine::Rect box = save->getBoundingBox();
        const engine::Vec2 at = save->getParent()->convertToWorldSpace({box.midX(), box.midY()});
        if (scene.snapshot().saveHit(at)) scene.saveTapped();
    };
    scene.takePhoto();
    finishCapture(true);
    advance(4);
    for (int tap = 0; tap < 4; ++tap) {  // four taps in 0.4 s while the frame slides out
        saveWhereItStands();
        frames(3);
    }
    // Calls the handler without the hit test: the handler too must refuse a second save of the
    // same photo.
    scene.saveTapped();
    EXPECT_EQ(timesSent("savePhoto"), 1);

    scene.takePhoto();
    finishCapture(true);
    advance(1);
    scene.takePhoto();  // a second photo over the first, which fails
    // The photo before this one worked and was not saved. The failed capture has to withdraw that
    // pending save as well, or the taps below would send the older picture.
    finishCapture(false);
    advance(1);
    saveWhereItStands();
    scene.saveTapped();
    EXPECT_EQ(timesSent("savePhoto"), 1) << "nothing to save after a capture that failed";

    scene.takePhoto();
    finishCapture(true);
    advance(1);
    saveWhereItStands();
    EXPECT_EQ(timesSent("savePhoto"), 2) << "the next photo that worked is saved";
}

// ----- leaving -----

engine::Scene* fixtureScene() { return PlainFixture::createScene(); }
// A builder that runs and yields no scene. The table below also has an entry with no builder at
// all; the two are reported with different lines and undo different amounts of work.
engine::Scene* failingSetUp() { return nullptr; }

// The fixture leaves as dress-up (home builds, next fails in its set-up) or as make-up (next is
// not built yet).
class FrameLeaving : public Frame {
protected:
    // Each row gives the id, the name used in log lines, the builder, and the scenes that Next and
    // Home lead to. From DressUp, Home builds a fixture and Next meets the failing builder; from
    // MakeUp, Next meets the missing one.
    UsingScenes scenes{{
        {framework::SceneId::DressUp, "the dress-up scene", fixtureScene, framework::SceneId::NailSalon,
         framework::SceneId::Selection},
        {framework::SceneId::MakeUp, "the make-up scene", fixtureScene, framework::SceneId::DinnerDate,
         framework::SceneId::Selection},
        {framework::SceneId::Selection, "level selection", fixtureScene, framework::SceneId::None,
         framework::SceneId::None},
        {framework::SceneId::NailSalon, "the nail-salon scene", failingSetUp, framework::SceneId::None,
         framework::SceneId::None},
        {framework::SceneId::DinnerDate, "the dinner-date scene", nullptr, framework::SceneId::None,
         framework::SceneId::None},
    }};

    /// Settings writes of the gate, effects, their stop and switches, in order.
    std::vector<std::string> leavingStory() const {
        // Other settings writes are left out, so the expected lists hold the gate's writes only
        // and do not break when a scene stores something unrelated.
        std::vector<std::string> out;
        for (const StoryLine& line : story())
            if (line.ev == "stopEffects")
                out.push_back("stopEffects");
            else if (line.ev == "effect" || line.ev == "scene" ||
                     (line.ev == "set" && line.text.find("touchState") != std::string::npos))
                out.push_back(line.text);
        return out;
    }
};

TEST_F(FrameLeaving, TheStepsRunInTheScenesOrderBeforeTheNextSceneIsBuilt) {
    using minigame::LeaveStep;
    struct Case {
        const char* name;
        std::vector<LeaveStep> steps;
        std::vector<std::string> story;  // the next scene's set-up opens the gate: "set touchState=true"
    };
    // The two cases differ in the order of sound and stop. Stopping first lets the selection sound
    // play on; stopping after it cuts it off, and that order is kept as given. Only the second
    // case has CloseGate, hence its extra false before the next scene writes true. RemoveListeners
    // leaves no line in the story.
    const Case cases[] = {
        {"dress-up", PlainFixture::plainLeaving(),
         {"stopEffects", "effect sounds/selection.mp3", "set touchState=true", "scene gametest::PlainFixture"}},
        {"the nail salon's next",
         {LeaveStep::SelectionSound, LeaveStep::StopEffects, LeaveStep::CloseGate, LeaveStep::RemoveListeners},
         {"effect sounds/selection.mp3", "stopEffects", "set touchState=false", "set touchState=true",
          "scene gametest::PlainFixture"}},
    };
    for (const Case& c : cases) {
        PlainFixture& scene = enterPlain();
        advance(0.1);
        forgetStory();
        EXPECT_TRUE(scene.leaveFor(c.steps, framework::Way::Home)) << c.name;
        advance(0.6);
        EXPECT_EQ(leavingStory(), c.story) << c.name;
        EXPECT_TRUE(logLines().empty()) << c.name;
    }
}

TEST_F(FrameLeaving, NoInputReachesTheSceneOnceItLeavesAndTheNextSceneHearsIt) {
    PlainFixture& scene = enterPlain();
    // The switch lets go of the old scene, which is still read after it. The retain keeps the
    // layer alive and is balanced by the release at the end.
    scene.retain();
    scene.leaveFor(PlainFixture::plainLeaving(), framework::Way::Home, minigame::SceneSwitch::RunWithInter);
    auto& events = engine::Director::instance().getEventDispatcher();
    // Sent right after the leave, before any time is stepped, so the listeners must already be
    // gone when leaveFor returns and not only when the switch ends.
    events.touchBegan({480, 320});
    events.touchEnded({480, 320});
    EXPECT_EQ(scene.touchesSeen, 0);
    advance(0.6);
    auto* next = static_cast<PlainFixture*>(runningLayer());
    ASSERT_NE(next, &scene);
    tap({480, 320});
    EXPECT_EQ(next->touchesSeen, 1) << "removing the old scene's listeners left the new one's";
    EXPECT_EQ(scene.touchesSeen, 0);
    scene.release();
}

// The fade shows the old scene a moment longer, but nothing of it runs: not an item still flying
// on its own sprite, nor a step waiting on a node deep in its tree.
TEST_F(FrameLeaving, NothingOfTheSceneRunsOnceItLeavesAnywhereInItsTree) {
    PlainFixture& scene = enterPlain();
    scene.retain();
    scene.openCategory(0);
    scene.updateTexture(0, "fixture/item.png", scene.thumbnail(0, 0, 1), scene.target[0], 1);
    bool scheduled = false;
    scene.target[1]->runAction(framework::steps(
        {framework::wait(0.3f), framework::call([&scene] { scene.playEffect("sounds/late.mp3"); })}));
    scene.target[1]->scheduleOnce([&scheduled](float) { scheduled = true; }, 0.3f, "late");
    // A tenth of a second in, all three are under way and none is due: the flight would land at
    // 0.7 s, the action and the scheduled call would fire at 0.3 s. The wait of 1.5 s after
    // leaving outlasts them all.
    frames(3);
    forgetStory();
    ASSERT_TRUE(scene.leaveFor(PlainFixture::plainLeaving(), framework::Way::Home));
    advance(1.5);
    EXPECT_TRUE(scene.landings.empty()) << "the flight never lands";
    EXPECT_FALSE(scene.target[0]->isVisible());
    EXPECT_FALSE(scheduled);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/selection.mp3"}));
    EXPECT_NE(runningLayer(), &scene);
    scene.release();
}

// A switch once begun is the scene's last word: a second leave from the same handler (home and
// another button under one finger, a popup's button and its owner's) does none of its steps, and
// the scene the first one built comes in whole instead of being stopped and replaced.
TEST_F(FrameLeaving, ASwitchOnceBegunIsNotBegunAgain) {
    PlainFixture& scene = enterPlain();
    forgetStory();
    ASSERT_TRUE(scene.leaveFor(PlainFixture::plainLeaving(), framework::Way::Home));
    // The new layer is already the running one when leaveFor returns, while the transition is
    // still to be played. A second leave would therefore hit this scene.
    engine::Node* next = runningLayer();
    ASSERT_NE(next, &scene);
    bool nextRan = false;
    // A timed step on the incoming scene serves as a probe: if the second leave stopped or
    // replaced that scene, the step would not run at 0.2 s.
    next->runAction(framework::steps({framework::wait(0.2f), framework::call([&nextRan] { nextRan = true; })}));

    EXPECT_FALSE(scene.leaveFor(PlainFixture::plainLeaving(), framework::Way::Home));
    EXPECT_EQ(logLines(), std::vector<std::string>{
                              "scenes: a switch is already under way; the dress-up scene does not start another"});
    advance(0.6);
    EXPECT_EQ(runningLayer(), next);
    EXPECT_TRUE(nextRan) << "the scene coming in keeps its timed steps";
    EXPECT_EQ(storyOf({"scene"}), std::vector<std::string>{"scene gametest::PlainFixture"});
    EXPECT_EQ(effects(), std::vector<std::string>{"effect sounds/selection.mp3"}) << "the second leave took no step";
}

// Nowhere to go: an activity not built yet does nothing of its leaving; one whose set-up fails
// puts back what its steps took. Either way one line, and the scene goes on whole.
TEST_F(FrameLeaving, WithNowhereToGoTheSceneSaysSoAndGoesOnWhole) {
    using minigame::LeaveStep;
    struct Case {
        framework::SceneId playsAs;
        std::string line;
        std::vector<std::string> story;
    };
    // The empty story of the first case means the missing builder is noticed before any step is
    // taken. In the second the steps have run by the time the set-up fails, so the gate is closed
    // and then opened again.
    const Case cases[] = {
        {framework::SceneId::MakeUp, "scenes: the dinner-date scene is not built yet; staying on the make-up scene", {}},
        {framework::SceneId::DressUp, "scenes: the nail-salon scene could not be built; staying on the dress-up scene",
         {"stopEffects", "set touchState=false", "set touchState=true"}},
    };
    for (const Case& c : cases) {
        PlainFixture& scene = enterPlain();
        // Chooses the row of the scene table that the fixture leaves by, and so which of the two
        // failures it meets.
        scene.playsAs = c.playsAs;
        bool timedStepRan = false;
        // StopActions is among the steps below, so this action would be lost if the failed leave
        // did not give the scene its actions back. It also has to finish on time, within the half
        // second stepped after the tap.
        scene.runAction(framework::steps({framework::wait(0.5f), framework::call([&] { timedStepRan = true; })}));
        forgetStory();
        EXPECT_FALSE(scene.leaveFor({LeaveStep::StopEffects, LeaveStep::CloseGate, LeaveStep::RemoveListeners,
                                     LeaveStep::StopActions},
                                    framework::Way::Next))
            << c.line;
        EXPECT_EQ(logLines(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(leavingStory(), c.story) << c.line;
        EXPECT_TRUE(gateOpen()) << c.line;
        tap({480, 320});
        EXPECT_EQ(scene.touchesSeen, 1) << c.line << ": its listeners are there";
        advance(0.5);
        EXPECT_TRUE(timedStepRan) << c.line;
        EXPECT_EQ(runningLayer(), &scene) << c.line;
        EXPECT_FALSE(engine::Director::instance().isInTransition()) << c.line;
    }
}

// ----- building, and the physics form -----

using FrameForms = Frame;

TEST_F(FrameForms, BuildingEmptiesTheTextureCacheAndRegistersTheListenersOnTheLayer) {
    // A picture of the scene before, which the fixture never shows.
    const engine::RefPtr<engine::Texture> before(engine::TextureCache::instance().get("soundOn.png"));
    ASSERT_TRUE(before);
    engine::Scene* built = PlainFixture::createScene();
    ASSERT_NE(built, nullptr);
    EXPECT_NE(engine::TextureCache::instance().get("soundOn.png"), before.get()) << "it was dropped";
    runFirstScene(built);
    tap({480, 320});
    EXPECT_EQ(static_cast<PlainFixture*>(runningLayer())->touchesSeen, 1);
}

TEST_F(FrameForms, ThePlainFormHasNoWorldAndAddsNoExitMenu) {
    PlainFixture& scene = enterPlain();
    EXPECT_EQ(scene.getScene()->getPhysicsWorld(), nullptr);
    for (engine::Node* child : scene.getChildren()) EXPECT_NE(className(child), "exitMenu");
}

TEST_F(FrameForms, ThePhysicsFormPutsAnEdgeBoxAroundTheScreenAndTurnsContactsDown) {
    PhysicsFixture& scene = enterPhysics();
    ASSERT_NE(scene.getScene()->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene.builtWith, scene.getScene()->getPhysicsWorld());
    EXPECT_EQ(scene.phyWorld(), scene.builtWith);
    EXPECT_TRUE(scene.buttonsLoaded);
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1) << "LoadButton's request";

    engine::Node* edge = nullptr;
    // Found by its physics body, as no other child carries one; the body count of 1 further down
    // confirms it. Centred at (480, 320) with a size of 960 by 640, the box runs along the edges
    // of the design area.
    for (engine::Node* child : scene.getChildren())
        if (child->getPhysicsBody()) edge = child;
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getPosition(), (engine::Vec2{480, 320}));
    const engine::PhysicsBody* body = edge->getPhysicsBody();
    EXPECT_EQ(body->size(), (engine::Size{960, 640}));
    EXPECT_FLOAT_EQ(body->material().density, 0.1f);
    EXPECT_FLOAT_EQ(body->material().restitution, 0.5f);
    EXPECT_FLOAT_EQ(body->material().friction, 0.5f);
    EXPECT_FLOAT_EQ(body->border(), 3.0f);
    EXPECT_EQ(scene.getScene()->getPhysicsWorld()->bodyCount(), 1u);

    engine::Contact contact;
    // False from both callbacks tells the engine to ignore the contact, so touching bodies pass
    // through each other without a collision response.
    EXPECT_FALSE(scene.onContactBegin(contact));
    EXPECT_FALSE(scene.onContactPreSolve(contact));
}

TEST_F(FrameForms, ThePhysicsFormLaysTheExitMenuOverItselfWhenItBecomesActive) {
    engine::Settings::instance().writeBool("scaleY", true);
    engine::Settings::instance().writeInt("adData", 64);
    engine::Scene* built = PhysicsFixture::createScene();
    // The scene is built but not yet running, so the layer is taken from the scene itself, where
    // it must be the first child.
    auto* scene = static_cast<PhysicsFixture*>(built->getChildren().front());
    // Closed by hand between building and running: the gate found open afterwards can only have
    // been opened by the scene becoming active.
    Animations::disableSceneTouch();
    forgetStory();
    runFirstScene(built);

    engine::Node* exit = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (className(child) == "exitMenu") exit = child;
    ASSERT_NE(exit, nullptr);
    // Drawn above the scene's own nodes, such as the flying copy at 5 and the thumbnails at 3.
    EXPECT_EQ(exit->getLocalZOrder(), 100);
    EXPECT_TRUE(gateOpen()) << "building it reopens the gate";
    EXPECT_EQ(timesSent("showAd"), 1) << "and fits the scene under the banner again";
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
}

}  // namespace
}  // namespace gametest
