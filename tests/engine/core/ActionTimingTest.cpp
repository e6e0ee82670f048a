/*
 * Checks on which frame each part of an action or schedule runs. Marks supplies instant actions
 * that note a label with the director's frame count, and the tests compare those notes with
 * expected frame numbers. A table covers how sequences, repeats, spawns and eases pass time on,
 * and the tests after it cover step order, stopping or removing things in the middle of a frame,
 * schedules, and what is released when a callback goes away. The counts start from a reset
 * director, so the first stepped frame is number 1.
 */
#include "CoreTestSupport.h"

#include <engine/Actions.h>
#include <engine/Events.h>

#include <functional>

namespace {

using coretest::CoreTest;
using engine::Action;
using engine::Node;

// Calls that write down the frame they ran in.
struct Marks {
    std::vector<std::pair<std::string, unsigned>> seen;
    // The action keeps a pointer to this object and its own copy of the label, so the Marks must
    // outlive every step of the action.
    Action* mark(const std::string& label) {
        return engine::call([this, label] {
            seen.emplace_back(label, static_cast<unsigned>(engine::Director::instance().frameCount()));
        });
    }
};

using Expected = std::vector<std::pair<std::string, unsigned>>;

// One row of the table. The action is built by a function and not stored, because it has to write
// into the Marks of the run that uses it.
struct TimingCase {
    const char* name;
    std::function<Action*(Marks&)> make;
    int frames;
    Expected marks;
    // Tells whether the action must still be counted on the node after the given frames, which
    // separates endless actions from finished ones.
    bool stillRunning;
};

using engine::delay;
using engine::repeat;
using engine::repeatForever;
using engine::sequence;
using engine::spawn;

// Frames are 1/30 s: a 0.1 s wait ends on the third.
const TimingCase kTimings[] = {
    {"sequence carries the time left over",
     [](Marks& m) { return sequence({delay(0.1f), m.mark("a"), delay(0.1f), m.mark("b")}); }, 8,
     {{"a", 3}, {"b", 6}}, false},
    {"zero duration completes on the first step",
     [](Marks& m) { return sequence({delay(0), m.mark("a"), engine::moveBy(0, {1, 1}), m.mark("b")}); }, 2,
     {{"a", 1}, {"b", 1}}, false},
    {"instants at the start run on the first frame", [](Marks& m) { return m.mark("a"); }, 2, {{"a", 1}}, false},
    {"long chains keep their total",
     [](Marks& m) {
         // Ten waits of 0.1 s must end on frame 30. If each wait dropped its leftover time or
         // rounded up to a whole frame, the end would slip later.
         std::vector<Action*> parts;
         for (int i = 0; i < 10; ++i) parts.push_back(delay(0.1f));
         parts.push_back(m.mark("end"));
         return sequence(parts);
     },
     31, {{"end", 30}}, false},
    {"repeat runs back to back",
     [](Marks& m) { return repeat(sequence({delay(0.1f), m.mark("r")}), 3); }, 12,
     {{"r", 3}, {"r", 6}, {"r", 9}}, false},
    {"repeat of nothing is done at once",
     [](Marks& m) { return sequence({repeat(delay(1), 0), m.mark("after")}); }, 2, {{"after", 1}}, false},
    {"repeated instants all run at once",
     [](Marks& m) { return repeat(m.mark("i"), 3); }, 2, {{"i", 1}, {"i", 1}, {"i", 1}}, false},
    {"repeatForever carries leftovers",
     [](Marks& m) { return repeatForever(sequence({delay(0.1f), m.mark("f")})); }, 12,
     {{"f", 3}, {"f", 6}, {"f", 9}, {"f", 12}}, true},
    {"repeatForever of an instant runs once per frame",
     [](Marks& m) { return repeatForever(m.mark("f")); }, 3, {{"f", 1}, {"f", 2}, {"f", 3}}, true},
    {"spawn lasts as long as its longest part",
     [](Marks& m) {
         // The spawn takes its length from the inner sequence of 0.2 s, so "after" runs on frame 6
         // together with "inner". "start" is listed last but does not wait for the parts before
         // it.
         return sequence({spawn({delay(0.1f), sequence({delay(0.2f), m.mark("inner")}), m.mark("start")}),
                          m.mark("after")});
     },
     8, {{"start", 1}, {"inner", 6}, {"after", 6}}, false},
    {"an endless part holds the rest of a sequence back",
     [](Marks& m) { return sequence({repeatForever(delay(0.1f)), m.mark("never")}); }, 10, {}, true},
    {"eased sequences keep their parts in order",
     [](Marks& m) { return engine::easeSineInOut(sequence({delay(0.2f), m.mark("mid"), delay(0.2f)})); }, 13,
     {{"mid", 6}}, false},
};

using ActionTiming = CoreTest;

TEST_F(ActionTiming, Table) {
    for (const TimingCase& c : kTimings) {
        SCOPED_TRACE(c.name);
        // Sets the frame count back to zero, so each row can count from 1. It also comes before
        // any stepping, which matters because an endless action of the previous row still points
        // to that row's destroyed Marks.
        director().reset();
        Node* n = Node::create();
        runScene()->addChild(n);
        Marks marks;
        n->runAction(c.make(marks));
        frames(c.frames);
        EXPECT_EQ(marks.seen, c.marks);
        // A finished action must leave the node's list, not merely stop having effects.
        EXPECT_EQ(n->getNumberOfRunningActions(), c.stillRunning ? 1u : 0u);
    }
}

TEST_F(ActionTiming, ActionsOfANodeStepInTheOrderTheyWereRun) {
    Node* n = Node::create();
    runScene()->addChild(n);
    Marks m;
    n->runAction(repeatForever(m.mark("first")));
    n->runAction(repeatForever(m.mark("second")));
    frames(2);
    EXPECT_EQ(m.seen, (Expected{{"first", 1}, {"second", 1}, {"first", 2}, {"second", 2}}));
}

TEST_F(ActionTiming, ActionsGivenBeforeEnteringWaitForIt) {
    Node* n = Node::create();
    Marks m;
    n->runAction(sequence({delay(0.1f), m.mark("a")}));
    n->scheduleOnce([&](float) { m.seen.emplace_back("once", director().frameCount()); }, 0.1f, "once");
    // The node has no parent yet, and the autorelease pool drops its reference at the end of a
    // frame. Without this one the node would be freed during the ten frames below.
    engine::RefPtr<Node> keep(n);
    runScene();
    frames(10);
    EXPECT_TRUE(m.seen.empty());
    director().getRunningScene()->addChild(n);
    // Neither the action nor the schedule has used up time while outside the scene, so both end 3
    // frames after entering, on frame 10 + 3 = 13.
    frames(3);
    EXPECT_EQ(m.seen, (Expected{{"a", 13}, {"once", 13}}));
}

TEST_F(ActionTiming, StoppingDuringAStepIsSafe) {
    engine::Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    Marks m;
    // The first action stops itself (cancelling its later steps) and one not yet stepped.
    n->runAction(sequence({m.mark("a"), engine::call([&] { n->stopAllActions(); }), m.mark("cancelled")}));
    n->runAction(m.mark("other"));
    frames(2);
    EXPECT_EQ(m.seen, (Expected{{"a", 1}}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    // Removing the node from inside its own action frees it after the step, not during it.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    // The removal also cancels the rest of this sequence and the sibling action, so the size check
    // below still finds only the "a" from the first half.
    doomed->runAction(sequence({engine::removeSelf(), m.mark("after removal")}));
    doomed->runAction(m.mark("sibling"));
    frames(2);
    EXPECT_EQ(m.seen.size(), 1u);
    EXPECT_EQ(scene->getChildren().size(), 1u);
}

TEST_F(ActionTiming, StoppingAnotherNodesActionsMidFrame) {
    engine::Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Marks m;
    Action* bAction = nullptr;
    // The pointer is captured by reference because b's action does not exist yet. It is filled in
    // below, before the first frame. Node a was added first, so its call runs before b would step.
    a->runAction(engine::call([&] {
        b->stopAction(bAction);
        b->removeFromParent();  // b is freed at the end of this frame; its action never steps
    }));
    bAction = b->runAction(repeatForever(m.mark("b")));
    frames(3);
    EXPECT_TRUE(m.seen.empty());
}

TEST_F(ActionTiming, SchedulesKeepTheirPeriod) {
    Node* n = Node::create();
    runScene()->addChild(n);
    std::vector<unsigned> every, tenth;
    std::vector<float> elapsed;
    // A period of 0 means a call on every frame.
    n->schedule([&](float) { every.push_back(director().frameCount()); }, 0, "every");
    n->schedule([&](float dt) {
        tenth.push_back(director().frameCount());
        // The argument is the time since the previous call, about 0.1 s here, not the length of
        // one frame.
        elapsed.push_back(dt);
    }, 0.1f, "tenth");
    frames(9);
    EXPECT_EQ(every.size(), 9u);
    EXPECT_EQ(tenth, (std::vector<unsigned>{3, 6, 9}));
    EXPECT_NEAR(elapsed[0], 0.1f, 1e-5f);

    // Same key replaces; unscheduling from inside its own call is fine.
    n->schedule([&](float) {
        tenth.push_back(1000 + director().frameCount());
        n->unschedule("tenth");
    }, 0, "tenth");
    frames(3);
    // The replacement runs on frame 10 and notes 1000 + 10. Had it stayed scheduled, frames 11 and
    // 12 would have added 1011 and 1012.
    EXPECT_EQ(tenth.back(), 1010u);
    EXPECT_FALSE(n->isScheduled("tenth"));
    EXPECT_TRUE(n->isScheduled("every"));
    n->unscheduleAll();
    EXPECT_FALSE(n->isScheduled("every"));
}

TEST_F(ActionTiming, ScheduleOnceCanRescheduleItself) {
    Node* n = Node::create();
    runScene()->addChild(n);
    std::vector<unsigned> calls;
    std::function<void(float)> again = [&](float) {
        calls.push_back(director().frameCount());
        // The new entry uses the same key as the call still in progress, so cleaning up after that
        // call must not remove it. The third call adds none, and the key is free afterwards.
        if (calls.size() < 3) n->scheduleOnce(again, 0.1f, "again");
    };
    n->scheduleOnce(again, 0.1f, "again");
    frames(12);
    EXPECT_EQ(calls, (std::vector<unsigned>{3, 6, 9}));
    EXPECT_FALSE(n->isScheduled("again"));
}

}  // namespace

namespace {

// Covers a node whose last owner is a function stored in another node's schedule. Letting go of
// that function destroys the node, so its own action, schedule and listener are cleared away while
// the first removal is still under way.
TEST_F(ActionTiming, FunctionsHoldingTheLastReferenceToANodeLetGoSafely) {
    Node* n = Node::create();
    runScene()->addChild(n);
    engine::RefPtr<Node> hostage(Node::create());
    hostage->runAction(repeatForever(delay(1)));
    hostage->schedule([](float) {}, 0, "idle");
    director().getEventDispatcher().addWithSceneGraphPriority(engine::TouchListener::create(), hostage.get());
    n->schedule([keep = hostage](float) {}, 0, "holder");
    n->runAction(engine::call([keep = hostage] {}));
    // From here the hostage is held by the two functions and by the autorelease pool, which gives
    // up its reference at the end of the next frame.
    hostage = nullptr;
    frames(1);  // the finished call lets go of its copy
    n->unschedule("holder");  // and this frees the hostage, whose entries go too
    frames(1);
    EXPECT_EQ(director().getEventDispatcher().count(), 0u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
