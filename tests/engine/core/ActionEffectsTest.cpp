/*
 * Runs actions on nodes of a running scene, steps whole frames of virtual time and compares the
 * node's state with hand-worked values. A frame is 1/30 s, so durations are chosen to end on a
 * frame: 0.1 s is 3 frames and 0.4 s is 12. End states are mostly compared for exact equality,
 * because an action has to land on its target and not just near it. The later tests cover frame
 * animations, huge repeat counts and clones.
 */
#include "CoreTestSupport.h"

#include <engine/Actions.h>
#include <engine/Sprite.h>

namespace {

using coretest::CoreTest;
using engine::Action;
using engine::Node;
using engine::Vec2;

using ActionEffects = CoreTest;

struct EaseCase {
    const char* name;
    Action* (*wrap)(Action*);
};

const EaseCase kEases[] = {
    {"cubic", engine::easeCubicInOut},
    {"exponential", engine::easeExponentialInOut},
    {"bounce", engine::easeBounceInOut},
    {"sine", engine::easeSineInOut},
};

TEST_F(ActionEffects, EasedActionsEndExactlyOnTarget) {
    engine::Scene* scene = runScene();
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        n->setPosition(0.1f, 0.7f);
        // Neither 0.1 nor 123.4 has an exact float form, so adding the full distance to the start
        // could miss the target by a rounding step. The exact comparison below catches that.
        n->runAction(c.wrap(engine::moveTo(0.4f, {123.4f, -56.7f})));
        Node* m = Node::create();
        scene->addChild(m);
        // Here the curve wraps a whole sequence of 0.4 s, so at its end both parts must have
        // reached their exact final values, not only the last one.
        m->runAction(c.wrap(engine::sequence({engine::scaleTo(0.2f, 3), engine::rotateBy(0.2f, 33.3f)})));
        frames(6);  // half way: every in-out curve is at one half
        EXPECT_NEAR(n->getPositionX(), 0.1f + (123.4f - 0.1f) / 2, 1e-3f);
        frames(6);
        EXPECT_EQ(n->getPosition(), (Vec2{123.4f, -56.7f}));
        EXPECT_EQ(m->getScale(), 3.0f);
        EXPECT_EQ(m->getRotation(), 33.3f);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEffects, MovesByAddUpWithOtherMoves) {
    engine::Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->setPosition(10, 10);
    n->runAction(engine::moveBy(0.2f, {30, 0}));
    n->runAction(engine::moveBy(0.2f, {0, -60}));
    frames(3);
    // The moves add steps to the current position instead of writing start plus progress, so this
    // jump survives: x ends at 10 + 30 + 100 = 140 and y at 10 - 60 = -50.
    n->setPosition(n->getPosition() + Vec2{100, 0});  // someone else moves it meanwhile
    frames(3);
    EXPECT_NEAR(n->getPositionX(), 140, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), -50, 1e-3f);

    // A shake made of relative moves comes back to where it started after whole cycles.
    Node* s = Node::create();
    scene->addChild(s);
    s->setPosition(200, 300);
    s->runAction(engine::repeatForever(engine::sequence({engine::moveBy(0.1f, {5, 3}), engine::moveBy(0.1f, {-5, -3})})));
    frames(3);
    EXPECT_NEAR(s->getPositionX(), 205, 1e-3f);
    // One cycle is 6 frames. With the 3 already run this makes 180 frames, exactly 30 cycles, so
    // rounding errors from 60 moves must stay within the tolerance.
    frames(3 * 59);
    EXPECT_NEAR(s->getPositionX(), 200, 1e-3f);
    EXPECT_NEAR(s->getPositionY(), 300, 1e-3f);
}

TEST_F(ActionEffects, FinishedPartsLeaveTheNodeAlone) {
    Node* n = Node::create();
    runScene()->addChild(n);
    // The move ends on frame 3, but the delay keeps the spawn alive until frame 30.
    n->runAction(engine::spawn({engine::moveTo(0.1f, {50, 50}), engine::delay(1)}));
    frames(6);
    n->setPosition(7, 8);  // the move is over: the still running spawn must not undo this
    frames(6);
    EXPECT_EQ(n->getPosition(), (Vec2{7, 8}));
}

TEST_F(ActionEffects, AppearanceActions) {
    engine::Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->setOpacity(55);
    // The hide runs on frame 1 and the 0.1 s delay ends on frame 3, where the show follows in the
    // same step. The other parts last 6 frames.
    n->runAction(engine::spawn({engine::tintTo(0.2f, 0, 128, 255), engine::fadeIn(0.2f), engine::scaleBy(0.2f, 3),
                                engine::sequence({engine::hide(), engine::delay(0.1f), engine::show()})}));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    frames(2);
    EXPECT_TRUE(n->isVisible());
    frames(3);
    EXPECT_EQ(n->getColor(), (engine::Color3B{0, 128, 255}));
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getScale(), 3.0f);
    n->runAction(engine::fadeOut(0.1f));
    frames(3);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionEffects, AnimationShowsEachFrameFromItsMoment) {
    engine::Sprite* sprite = engine::Sprite::create("/pics/a.png");
    runScene()->addChild(sprite);
    // Three pictures of 0.1 s shown twice take 18 frames. The picture changes on frames 3, 6, 9,
    // 12 and 15, and the last one stays after the end.
    engine::FrameAnimation* anim = engine::FrameAnimation::create(0.1f, 2);
    for (const char* f : {"/pics/a.png", "/pics/b.png", "/pics/c.png"}) anim->addFrame(f);
    sprite->runAction(engine::animate(anim));
    const std::pair<int, const char*> expected[] = {
        {1, "/pics/a.png"}, {2, "/pics/a.png"}, {3, "/pics/b.png"}, {6, "/pics/c.png"},
        {9, "/pics/a.png"}, {12, "/pics/b.png"}, {17, "/pics/c.png"}, {30, "/pics/c.png"},
    };
    int at = 0;
    for (auto [frame, file] : expected) {
        // The table holds absolute frame numbers, so only the difference from the previous row is
        // stepped.
        frames(frame - at);
        at = frame;
        EXPECT_EQ(sprite->imageName(), file) << "frame " << frame;
    }
    // The picture c.png is 20 by 60 pixels, and the content size is half of that.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{10, 30}));  // follows the picture
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionEffects, AnimationRepeatedFourBillionTimesJustRuns) {
    engine::Sprite* sprite = engine::Sprite::create();
    runScene()->addChild(sprite);
    engine::FrameAnimation* anim = engine::FrameAnimation::create(0.1f);
    anim->addFrame("/pics/a.png");
    anim->addFrame("/pics/b.png");
    // The total is about 859 million seconds, where neighbouring floats lie 64 s apart. Progress
    // kept as a share of that total would lose single frames, so each run needs its own time.
    sprite->runAction(engine::repeat(engine::animate(anim), 4294967295u));
    frames(3 * 1000 + 3);  // 500 whole runs and a frame more
    EXPECT_EQ(sprite->imageName(), "/pics/b.png");
    frames(3);
    EXPECT_EQ(sprite->imageName(), "/pics/a.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionEffects, ClonesRunOnTheirOwn) {
    engine::Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int calls = 0;
    Action* original = engine::sequence({engine::moveBy(0.1f, {10, 0}), engine::call([&] { ++calls; })});
    a->runAction(original);
    b->runAction(original->clone());
    // Setting the position after runAction but before the first step still counts as the start,
    // hence the end at (10, 50).
    b->setPosition(0, 50);
    frames(3);
    EXPECT_EQ(a->getPosition(), (Vec2{10, 0}));
    EXPECT_EQ(b->getPosition(), (Vec2{10, 50}));
    // The clone carries the call along, and both copies count in the same variable.
    EXPECT_EQ(calls, 2);
}

}  // namespace
