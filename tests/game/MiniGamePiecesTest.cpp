// The small pieces the activities are made of, on plain nodes: a thing carried to its places, a
// rub with its own count, and a step for later that can be called off.
#include "Harness.h"
#include "TestLayers.h"

#include "framework/minigame/CarriedThing.h"
#include "framework/minigame/Later.h"
#include "framework/minigame/Rub.h"

#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Scene.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using minigame::CarriedThing;

// Runs the three pieces with no game around them: a test builds a piece on a bare layer, feeds it
// points or frames by hand, and compares the strings its callbacks leave with an expected list, so
// their order is tested as well as their number. SetUp has to put the layer up first, because the
// nodes and the later steps hang on it. Time is moved by frames and advance, at 30 frames a
// second.
class Pieces : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        runFirstScene(PlainLayer::createScene());
        layer = runningLayer();
    }
    /// A 40 x 40 node centred on `at`, on the layer.
    engine::Node* box(engine::Vec2 at) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({40, 40});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        layer->addChild(node);
        return node;
    }
    /// A thing at (100, 100), home there too, with two places side by side at (300, 100) and
    /// (340, 100); what it calls is written into `calls`.
    CarriedThing::Def thingDef() {
        // Makes new nodes on each call, so a test that loops leaves the earlier boxes on the
        // layer. The callbacks capture the fixture and write into its calls, which a looping test
        // must clear itself.
        CarriedThing::Def def;
        def.thing = box(kHome);
        // The places cover x 280 to 320 and 320 to 360, so they share the edge at 320 and one
        // 40-wide box can meet both.
        def.places = {box({300, 100}), box({340, 100})};
        def.home = kHome;
        def.hint = [this](bool shown) { calls.push_back(shown ? "hint on" : "hint off"); };
        def.taken = [this] { calls.push_back("taken"); };
        def.dropped = [this](int place) { calls.push_back("dropped on " + std::to_string(place)); };
        def.letGoShort = [this] { calls.push_back("let go"); };
        return def;
    }

    static constexpr engine::Vec2 kHome{100, 100};
    engine::Node* layer = nullptr;
    std::vector<std::string> calls;
};

// ----- a carried thing -----

TEST_F(Pieces, AThingIsTakenWhereItIsAndDropsOnEveryPlaceItsBoxMeetsOnThatMove) {
    CarriedThing thing;
    thing.setUp(thingDef());
    EXPECT_FALSE(thing.take(kHome)) << "not offered yet";
    thing.offer();
    EXPECT_FALSE(thing.take({200, 100})) << "beside it";
    EXPECT_FALSE(thing.move({200, 100})) << "a move is not its business until it is taken";
    ASSERT_TRUE(thing.take(kHome + engine::Vec2(15, 0)));
    EXPECT_TRUE(thing.carried());
    EXPECT_TRUE(thing.move({250, 100}));
    // The centre goes to the finger itself; the 15 by which it was grabbed off centre is not kept.
    // At 250 the box ends at 270, short of the first place at 280.
    EXPECT_EQ(thing.node()->getPosition(), engine::Vec2(250, 100));
    EXPECT_EQ(calls, (std::vector<std::string>{"hint on", "taken"}));

    EXPECT_TRUE(thing.move({320, 100}));  // over both places at once
    // Centred on 320 the box covers 300 to 340 and meets both places; the hint goes off once,
    // before the drops, which come in the order of the places.
    EXPECT_EQ(calls, (std::vector<std::string>{"hint on", "taken", "hint off", "dropped on 0", "dropped on 1"}));
    EXPECT_FALSE(thing.node()->isVisible());
    EXPECT_FALSE(thing.carried() || thing.offered());
    EXPECT_FALSE(thing.move({100, 300}));
    thing.letGo();
    EXPECT_EQ(calls.size(), 5u) << "a dropped thing is not let go";
}

TEST_F(Pieces, LetGoShortAThingGoesHomeToBeTakenAgainOrIsPutAway) {
    struct Case {
        const char* name;
        CarriedThing::LetGo letGo;
        float homeSeconds;
        engine::Vec2 rightAfter;  // where it stands at the let-go
        engine::Vec2 later;       // and 1 s on
        bool shown, offered;
    };
    const Case cases[] = {
        {"home at once", CarriedThing::LetGo::Home, 0, kHome, kHome, true, true},
        {"home in 0.5 s", CarriedThing::LetGo::Home, 0.5f, {200, 200}, kHome, true, true},
        {"put away", CarriedThing::LetGo::Away, 0, {200, 200}, {200, 200}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        CarriedThing::Def def = thingDef();
        def.letGo = c.letGo;
        def.homeSeconds = c.homeSeconds;
        CarriedThing thing;
        thing.setUp(std::move(def));
        thing.offer();
        ASSERT_TRUE(thing.take(kHome));
        thing.move({200, 200});
        thing.letGo();
        EXPECT_EQ(calls, (std::vector<std::string>{"hint on", "taken", "hint off", "let go"}));
        EXPECT_EQ(thing.node()->getPosition(), c.rightAfter);
        advance(1);
        EXPECT_EQ(thing.node()->getPosition(), c.later);
        EXPECT_EQ(thing.node()->isVisible(), c.shown);
        EXPECT_EQ(thing.offered(), c.offered);
        // later is both the position expected after 1 s and the point where the thing is tried
        // again, so the put-away case proves that a touch on its own spot is refused.
        EXPECT_EQ(thing.take(c.later), c.offered);
    }
}

TEST_F(Pieces, TakenUpOnItsWayHomeAThingStaysWithTheFinger) {
    CarriedThing::Def def = thingDef();
    def.homeSeconds = 0.5f;
    CarriedThing thing;
    thing.setUp(std::move(def));
    thing.offer();
    thing.take(kHome);
    thing.move({300, 300});
    thing.letGo();
    frames(6);  // 0.2 s: under way
    const engine::Vec2 halfway = thing.node()->getPosition();
    // Taken at the point it has reached, not at home. Were the homeward move still running, it
    // would end inside the next second and leave the thing at (100, 100).
    ASSERT_TRUE(thing.take(halfway));
    thing.move({200, 300});
    advance(1);
    EXPECT_EQ(thing.node()->getPosition(), engine::Vec2(200, 300));
}

TEST_F(Pieces, AThingLetGoIsOfferedAgainAfterItsDelayUnlessItIsTakenUpFirst) {
    int offers = 0;
    CarriedThing::Def def = thingDef();
    def.offerAgainAfter = 0.5f;
    def.offerAgain = [&offers] { ++offers; };
    CarriedThing thing;
    thing.setUp(std::move(def));
    thing.offer();
    thing.take(kHome);
    thing.letGo();
    frames(14);  // 0.47 s
    EXPECT_EQ(offers, 0);
    frames(1);
    EXPECT_EQ(offers, 1);

    thing.take(kHome);
    thing.letGo();
    frames(6);
    thing.take(kHome);  // in hand again before the offer came
    // The called-off offer would have come 0.3 s into this second; the next let-go starts a full
    // delay of its own.
    advance(1);
    EXPECT_EQ(offers, 1);
    thing.letGo();
    advance(1);
    EXPECT_EQ(offers, 2);
}

// ----- a step for later -----

TEST_F(Pieces, ALaterStepRunsOnceAfterItsTimeAndAnotherStartOrACancelCallsItOff) {
    std::vector<std::string> ran;
    minigame::Later later;
    later.start(layer, 0.5f, [&ran] { ran.push_back("first"); });
    frames(6);
    later.start(layer, 0.5f, [&ran] { ran.push_back("second"); });
    // The first step was due at 0.5 s and the second at 0.7 s, so 2 s would show both if the new
    // start had not replaced the old one.
    advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));

    later.start(layer, 0.5f, [&ran] { ran.push_back("third"); });
    later.cancel();
    advance(1);
    later.cancel();  // nothing waits: nothing happens
    EXPECT_EQ(ran.size(), 1u);

    // A step may start the next one from inside itself.
    int runs = 0;
    // A std::function, because the step has to name itself to start itself again; it is held by
    // reference and so must outlive the last run. Three runs 0.1 s apart fit well into the 1 s.
    std::function<void()> again = [&] {
        if (++runs < 3) later.start(layer, 0.1f, again);
    };
    later.start(layer, 0.1f, again);
    advance(1);
    EXPECT_EQ(runs, 3);
}

// ----- a rub -----

TEST_F(Pieces, EachMoveOverASpotIsAStepUntilItsGoalAndEveryMoveAfterIsItsDoneStep) {
    std::vector<std::string> seen;
    minigame::Rub::Def def;
    def.spots = {box({100, 100}), box({200, 100})};
    def.goal = 3;
    def.over = [&seen](int spot) { seen.push_back("over " + std::to_string(spot)); };
    // Called with 0 for each spot at setUp, then after each counted step; past the goal done is
    // called in its place, so no 0=4 appears.
    def.shows = [&seen](int spot, int count) { seen.push_back(std::to_string(spot) + "=" + std::to_string(count)); };
    def.done = [&seen](int spot) { seen.push_back("done " + std::to_string(spot)); };
    minigame::Rub rub;
    rub.setUp(std::move(def));
    EXPECT_EQ(seen, (std::vector<std::string>{"0=0", "1=0"})) << "shown from the start";
    seen.clear();

    EXPECT_FALSE(rub.rubAt({150, 100}));
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(rub.rubAt({100, 100}));
    EXPECT_EQ(seen, (std::vector<std::string>{"over 0", "0=1", "over 0", "0=2", "over 0", "0=3", "over 0", "done 0",
                                              "over 0", "done 0"}));
    EXPECT_EQ(rub.count(0), 3);
    EXPECT_TRUE(rub.reached(0));
    EXPECT_EQ(rub.count(1), 0);

    seen.clear();
    engine::Node* wide = box({150, 100});
    // 120 wide round x 150 covers 90 to 210, so one move serves both spots: spot 0 is past its
    // goal and gets done, spot 1 gets its first count.
    wide->setContentSize({120, 40});  // over both spots
    EXPECT_TRUE(rub.rubWith(wide));
    EXPECT_EQ(seen, (std::vector<std::string>{"over 0", "done 0", "over 1", "1=1"}));
    rub.setCount(0, 0);
    EXPECT_FALSE(rub.reached(0));
    EXPECT_EQ(seen.back(), "0=0");
}

TEST_F(Pieces, TheRubbingSoundComesEveryNthStepOverAllSpotsCountedFromTheLastDoneStep) {
    minigame::Rub::Def def;
    def.spots = {box({100, 100}), box({200, 100})};
    def.goal = 5;
    def.sound = "sounds/rub-paint.mp3";
    def.soundEvery = 3;
    def.player = dynamic_cast<Music*>(layer);
    ASSERT_NE(def.player, nullptr);
    minigame::Rub rub;
    rub.setUp(std::move(def));
    forgetStory();
    auto heard = [this] { return static_cast<int>(storyOf({"effect"}).size()); };
    rub.rubAt({100, 100});
    rub.rubAt({200, 100});
    EXPECT_EQ(heard(), 0);
    rub.rubAt({200, 100});  // the third step, over either spot
    EXPECT_EQ(heard(), 1);
    for (int k = 0; k < 3; ++k) rub.rubAt({100, 100});  // steps 4 to 6: spot 0 at 4
    EXPECT_EQ(heard(), 2);
    rub.rubAt({100, 100});  // spot 0 at its goal
    rub.rubAt({100, 100});  // and its done step starts the count again
    // Seven steps were counted before the done step. Without the fresh start the ninth would sound
    // within the next two rubs; with it they are steps 1 and 2, and the sound waits for the third.
    rub.rubAt({200, 100});
    rub.rubAt({200, 100});
    EXPECT_EQ(heard(), 2);
    rub.rubAt({200, 100});
    EXPECT_EQ(heard(), 3);
}

}  // namespace
}  // namespace gametest
