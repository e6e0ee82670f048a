/*
 * Checks how the director steps frames, changes scenes, passes on input, takes captures and frees
 * objects. The fixture resets the one shared director around each test, and time moves only when a
 * test steps it, by 1/30 s a frame, so a fade of 0.5 s is exactly 15 frames. Drawing is a separate
 * call that a test makes itself with a recording renderer. Scenes and nodes write their lifecycle
 * into the fixture's journal, and comparing the whole journal checks the order of calls as well as
 * their number.
 */
#include "CoreTestSupport.h"

#include <engine/Actions.h>
#include <engine/Events.h>
#include <engine/Sprite.h>

namespace {

using coretest::CoreTest;
using coretest::JournalScene;
using coretest::RecordingRenderer;
using engine::Node;

using DirectorTest = CoreTest;

// `calls` are the seconds handed to advance one after another; `frames` is the total expected
// after the last of them.
struct AdvanceCase {
    const char* name;
    std::vector<double> calls;
    std::uint64_t frames;
};

// Four slivers of 0.01 s make 0.04 s: one frame of 0.0333 s, with about 0.0067 s carried over. The
// 0.4 s case must give 12 although neither 0.4 nor 1/30 is exact in binary. A negative time must
// not take frames back.
const AdvanceCase kAdvances[] = {
    {"0.4 s is exactly twelve frames", {0.4}, 12},
    {"one frame at a time", {1.0 / 30, 1.0 / 30, 1.0 / 30}, 3},
    {"slivers add up to a frame", {0.01, 0.01, 0.01, 0.01}, 1},
    {"a minute in two halves", {30, 30}, 1800},
    {"nothing and less than nothing", {0, -1}, 0},
};

TEST_F(DirectorTest, AdvanceStepsWholeFramesAndCarriesTheRest) {
    for (const AdvanceCase& c : kAdvances) {
        SCOPED_TRACE(c.name);
        // Frame count and time start from zero for each case. No scene is run, so frames count
        // without one.
        director().reset();
        for (double s : c.calls) director().advance(s);
        EXPECT_EQ(director().frameCount(), c.frames);
        // Compared exactly on purpose: the time has to be the frame count times the frame length.
        // Adding 1/30 up 1800 times would gather rounding errors.
        EXPECT_EQ(director().time(), static_cast<double>(c.frames) * (1.0 / 30.0));
    }
}

TEST_F(DirectorTest, FadeEntersAtOnceAndFinishesAfterItsDuration) {
    std::vector<engine::Scene*> observed;
    director().setSceneObserver([&](engine::Scene* s) { observed.push_back(s); });
    JournalScene* a = JournalScene::create(journal, "a");
    director().runWithScene(a);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.entered"}));
    journal.clear();

    JournalScene* b = JournalScene::create(journal, "b");
    std::vector<unsigned> bSteps;
    // The action repeats without end and notes the frame number at each step, so the first entry
    // tells when b began to run.
    b->runAction(engine::repeatForever(engine::call([&] { bSteps.push_back(director().frameCount()); })));
    const auto start = director().frameCount();
    director().replaceSceneWithFade(b, 0.5f);
    // No frame has passed since the request: b has entered and is the running scene, but its
    // "entered" call waits for the end of the fade. The old scene keeps running because the fade
    // still shows it.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter"}));
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(observed.back(), b);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(a->isRunning());

    frames(14);
    EXPECT_EQ(bSteps.front(), start + 1);  // its actions run from the next frame
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(journal.size(), 1u);
    frames(1);  // 15 frames: 0.5 s
    EXPECT_FALSE(director().isInTransition());
    // The new scene hears that the transition is over before the old one exits. The director held
    // the last reference to a, so a is freed right after its exit.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter", "b.entered", "a.exit", "a.freed"}));
    // One call for a and one for b; the end of the fade is not reported as another scene change.
    EXPECT_EQ(observed.size(), 2u);
}

// The veil darkens over the first 7.5 frames and clears over the last 7.5. At frame 3 its opacity
// is 3 / 7.5 * 255 = 102, at frame 7 it is 238; frame 8 has 7 frames left and so 238 again, frame
// 12 has 3 left and so 102. The scenes change places between frames 7 and 8, when the veil is near
// its darkest.
TEST_F(DirectorTest, FadeShowsTheOldSceneThenTheNewUnderAVeil) {
    engine::Scene* a = runScene();
    a->addChild(engine::Sprite::create("/pics/a.png"));
    engine::Scene* b = engine::Scene::create();
    b->addChild(engine::Sprite::create("/pics/b.png"));
    Node* overlay = engine::Sprite::create("/pics/c.png");
    director().setOverlay(overlay);
    director().replaceSceneWithFade(b, 0.5f);
    RecordingRenderer r;

    // `veil` is the expected opacity. With -1 nothing may be filled at all; with 0 the fills are
    // not checked, as an invisible veil may be drawn or left out.
    struct Look { int frame; const char* scene; int veil; };
    const Look looks[] = {{0, "/pics/a.png", 0}, {3, "/pics/a.png", 102}, {7, "/pics/a.png", 238},
                          {8, "/pics/b.png", 238}, {12, "/pics/b.png", 102}, {15, "/pics/b.png", -1}};
    int at = 0;
    for (const Look& l : looks) {
        SCOPED_TRACE(l.frame);
        // The table holds frames since the fade began, so only the difference from the last look
        // is stepped: 0, 3, 4, 1, 4 and 3.
        frames(l.frame - at);
        at = l.frame;
        director().draw(r);
        // The overlay comes last, above the veil.
        EXPECT_EQ(r.drawnPaths(), (std::vector<std::string>{l.scene, "/pics/c.png"}));
        if (l.veil < 0) {
            EXPECT_TRUE(r.fills.empty());
        } else if (l.veil > 0) {
            // An assertion that stops the test, because the next lines read the first fill.
            ASSERT_EQ(r.fills.size(), 1u);
            EXPECT_EQ(r.fills[0].opacity, l.veil);
            EXPECT_EQ(r.fills[0].rect, (engine::Rect{0, 0, 960, 640}));
        }
    }
}

TEST_F(DirectorTest, InputIsDroppedDuringAFade) {
    runScene();
    int touches = 0, keys = 0;
    auto* touch = engine::TouchListener::create();
    // Counts the touch and, through the comma, returns true to claim it.
    touch->began = [&](engine::Touch&) { return ++touches, true; };
    auto* key = engine::KeyListener::create();
    key->pressed = [&](engine::Key) { ++keys; };
    // Listeners of fixed priority are added without a node, so the silence during the fade cannot
    // come from their scene having left.
    director().getEventDispatcher().addWithFixedPriority(touch, -1);
    director().getEventDispatcher().addWithFixedPriority(key, 1);
    director().replaceSceneWithFade(engine::Scene::create(), 0.5f);
    frames(7);
    director().touchBegan({10, 10});
    // Straight to the dispatcher as well: the fade must block touches that do not pass through the
    // director.
    director().getEventDispatcher().touchBegan({10, 10});
    director().keyEvent(engine::Key::Back, true);
    EXPECT_EQ(touches + keys, 0);
    // With the 7 frames before, this makes 15: the fade is over and the same listeners must hear
    // input again.
    frames(8);
    director().touchBegan({10, 10});
    director().touchEnded({10, 10});
    director().keyEvent(engine::Key::Back, true);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, SwitchAskedInsideAnActionWaitsForTheFrameToEnd) {
    engine::Scene* a = runScene();
    // A new scene is owned by the autorelease pool alone, which is drained with each frame.
    // Without this reference b would be freed before the action asks for it in frame 3.
    engine::RefPtr<JournalScene> b(JournalScene::create(journal, "b"));  // held until the switch
    std::vector<unsigned> bSteps;
    b->runAction(engine::repeatForever(engine::call([&] { bSteps.push_back(director().frameCount()); })));
    Node* n = Node::create();
    a->addChild(n);
    bool stillOldInsideCallback = false;
    n->runAction(engine::sequence({engine::delay(0.1f), engine::call([&] {
                                       director().replaceScene(b.get());
                                       // Read after the request but still inside the action: a
                                       // switch made on the spot would destroy the scene whose
                                       // action is running.
                                       stillOldInsideCallback = director().getRunningScene() == a;
                                   })}));
    frames(3);
    EXPECT_TRUE(stillOldInsideCallback);
    EXPECT_EQ(director().getRunningScene(), b.get());
    // The switch came after the actions of frame 3 had run, so b takes its first step in frame 4.
    EXPECT_TRUE(bSteps.empty());
    frames(1);
    EXPECT_EQ(bSteps, (std::vector<unsigned>{4}));
}

// The request comes in frame 3, and that frame must not count towards the fade: 14 frames later it
// is still going, and the 15th ends it.
TEST_F(DirectorTest, FadeAskedInsideAnActionLastsItsWholeDuration) {
    engine::Scene* a = runScene();
    engine::RefPtr<engine::Scene> b(engine::Scene::create());
    a->runAction(engine::sequence({engine::delay(0.1f), engine::call([&] {
                                       director().replaceSceneWithFade(b.get(), 0.5f);
                                   })}));
    frames(3);
    EXPECT_TRUE(director().isInTransition());
    frames(14);
    EXPECT_TRUE(director().isInTransition());
    frames(1);  // 15 frames after the one that asked
    EXPECT_FALSE(director().isInTransition());
}

// Each new request ends the fade in progress at once: its incoming scene gets "entered" and its
// outgoing one exits and is freed before the next scene enters. The a to b fade is cut after 5 of
// its 15 frames, the b to c fade after none.
TEST_F(DirectorTest, ReplacingDuringAFadeFinishesItFirst) {
    director().runWithScene(JournalScene::create(journal, "a"));
    director().replaceSceneWithFade(JournalScene::create(journal, "b"), 0.5f);
    frames(5);
    director().replaceSceneWithFade(JournalScene::create(journal, "c"), 0.5f);
    director().replaceSceneWithFade(JournalScene::create(journal, "d"), 0.5f);
    // More than the 15 frames d needs, so its fade runs to its natural end.
    frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.entered", "b.enter", "b.entered", "a.exit",
                                                 "a.freed", "c.enter", "c.entered", "b.exit", "b.freed",
                                                 "d.enter", "d.entered", "c.exit", "c.freed"}));
    // d has finished its own fade; c's was cut short.
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTest, SceneRunFromItsOwnEnterFollowsOnce) {
    class Bouncing : public engine::Scene {
    public:
        static Bouncing* create(engine::Scene* next) {
            auto* s = new Bouncing(next);
            s->autorelease();
            return s;
        }
        void onEnter() override {
            Scene::onEnter();
            // Called while the director is still entering this scene, so the request has to wait
            // until that is done. The new scene must nevertheless be running when runWithScene
            // returns.
            engine::Director::instance().replaceScene(next_);
        }

    private:
        explicit Bouncing(engine::Scene* next) : next_(next) {}
        // Not a reference: the scene is kept alive by the autorelease pool, as no frame passes
        // before the director takes it over.
        engine::Scene* next_;
    };
    JournalScene* next = JournalScene::create(journal, "next");
    director().runWithScene(Bouncing::create(next));
    EXPECT_EQ(director().getRunningScene(), next);
    frames(1);
    // Exactly one enter and one "entered": a request handled twice would show as a repeated entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"next.enter", "next.entered"}));
}

TEST_F(DirectorTest, CapturesWaitForADrawnFrame) {
    runScene();
    std::vector<std::string> done;
    director().captureScreen("/tmp/shot.png", [&](bool ok, const std::string& path) {
        done.push_back((ok ? "ok " : "failed ") + path);
    });
    EXPECT_TRUE(director().wantsDraw());
    std::vector<std::string> written;
    auto write = [&](const std::string& p) { return written.push_back(p), true; };
    // Nothing has been drawn since the request, so there is no picture to write. The single path
    // in `written` at the end shows that the writer was not called here.
    director().finishCaptures(write);
    EXPECT_TRUE(done.empty());
    RecordingRenderer r;
    director().draw(r);
    director().finishCaptures(write);
    EXPECT_EQ(done, (std::vector<std::string>{"ok /tmp/shot.png"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/tmp/shot.png"}));
    // A pending capture is what made the director want a drawing; once it is finished the wish is
    // gone.
    EXPECT_FALSE(director().wantsDraw());
}

// A photo written over several frames: the frame is kept once, the capture is done only when
// the writer says so, and one asked for meanwhile waits its turn.
TEST_F(DirectorTest, ACaptureWrittenOverSeveralFramesEndsWhenItsWriterSays) {
    runScene();
    // Counts how often the director asks the renderer to keep the drawn frame for a capture.
    struct Keeping : RecordingRenderer {
        int kept = 0;
        void keepFrame() override { ++kept; }
    } r;
    std::vector<std::string> done;
    auto capture = [&](const std::string& path) {
        director().captureScreen(path, [&](bool ok, const std::string& p) { done.push_back((ok ? "ok " : "failed ") + p); });
    };
    std::vector<std::string> calls;
    // Counted down at each write of the first path: 2 and 1 left give Going, 0 gives Done, so the
    // first photo ends at the third call.
    int framesLeft = 3;
    using Writing = engine::Director::CaptureWriting;
    std::function<Writing(const std::string&)> write = [&](const std::string& path) {
        calls.push_back(path);
        if (path == "/tmp/first.png" && --framesLeft > 0) return Writing::Going;
        return path == "/tmp/second.png" ? Writing::Failed : Writing::Done;
    };
    capture("/tmp/first.png");
    director().draw(r);
    director().finishCaptures(write);
    capture("/tmp/second.png");  // while the first is still being written
    director().draw(r);
    director().finishCaptures(write);
    // The first photo is at its second Going, and the second, though its frame is already drawn
    // and kept, may not overtake it.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(r.kept, 2) << "once for each capture's frame";
    director().draw(r);
    director().finishCaptures(write);
    EXPECT_EQ(r.kept, 2) << "not again while a drawn one is written";
    // Both end in the third round: the first is done, which lets the second start at once, and its
    // failure reaches its own callback without touching the first result.
    EXPECT_EQ(done, (std::vector<std::string>{"ok /tmp/first.png", "failed /tmp/second.png"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"/tmp/first.png", "/tmp/first.png", "/tmp/first.png", "/tmp/second.png"}));
    EXPECT_FALSE(director().wantsDraw());
}

TEST_F(DirectorTest, FrameEndHooksInputHookOverlayAndEnd) {
    runScene();
    std::vector<std::string> order;
    Node* n = Node::create();
    director().getRunningScene()->addChild(n);
    n->runAction(engine::repeatForever(engine::call([&] { order.push_back("action"); })));
    // Added before the overlay exists, yet it must run after the overlay's actions: hooks close
    // the frame.
    director().addFrameEndHook([&] { order.push_back("hook"); });
    Node* overlay = Node::create();
    overlay->runAction(engine::repeatForever(engine::call([&] { order.push_back("overlay"); })));
    director().setOverlay(overlay);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "overlay", "hook"}));

    int seen = 0;
    auto* l = engine::TouchListener::create();
    l->began = [&](engine::Touch&) { return ++seen, true; };
    director().getEventDispatcher().addWithFixedPriority(l, 1);
    // Returning true swallows the touch. A press at x = 50 stops here, while one at x = 150 goes
    // on to the listener.
    director().setInputHook([](int phase, engine::Vec2 p) { return phase == 0 && p.x < 100; });
    director().touchBegan({50, 50});
    EXPECT_EQ(seen, 0);
    director().touchBegan({150, 50});
    EXPECT_EQ(seen, 1);

    director().end(3);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().endStatus(), 3);
    const auto before = director().frameCount();
    // One second would be 30 frames if the director had not ended.
    director().advance(1);
    EXPECT_EQ(director().frameCount(), before);  // an ended app runs no more frames
}

// A created node starts with one reference, which the pool gives up at the end of the frame.
// `loose` has no other and is freed; `kept` has a second one from its parent and goes from 2 to 1.
TEST_F(DirectorTest, AutoreleasePoolFreesWhatNobodyHolds) {
    engine::Scene* scene = runScene();
    coretest::JournalNode* loose = coretest::JournalNode::create(journal, "loose");
    coretest::JournalNode* kept = coretest::JournalNode::create(journal, "kept");
    scene->addChild(kept);
    EXPECT_EQ(loose->referenceCount(), 1u);
    EXPECT_EQ(kept->referenceCount(), 2u);
    // At least two, since other objects, such as the scene, may be waiting in the pool as well.
    EXPECT_GE(engine::autoreleasePool::pending(), 2u);
    frames(1);
    EXPECT_EQ(engine::autoreleasePool::pending(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept.enter", "kept.entered", "loose.freed"}));
    EXPECT_EQ(kept->referenceCount(), 1u);
    {
        // The holder adds its own reference to the pool's, so after the frame one is left and the
        // node lives on without a parent.
        engine::RefPtr<Node> held(Node::create());
        frames(1);
        EXPECT_EQ(held->referenceCount(), 1u);
    }
    // The parent's reference was the last, so the node is freed within this call, with no frame
    // needed.
    kept->removeFromParent();
    EXPECT_EQ(journal.back(), "kept.freed");
}

}  // namespace
