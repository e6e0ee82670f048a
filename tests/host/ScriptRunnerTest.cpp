// Drags and rubs as the runner plays them: when each touch phase reaches the game, counted in
// frames of virtual time, and where it lands. Touches are caught by the director's input hook, in
// front of any scene, so only the runner and the frame driver are under test.
#include "program/automation/FrameDriver.h"
#include "program/automation/Script.h"
#include "program/automation/ScriptRunner.h"

#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Ref.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Touch {
    int phase;  // 0 began, 1 moved, 2 ended
    std::uint64_t frame;
    engine::Vec2 at;
};

class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override { freshStage(); }
    void TearDown() override {
        director().reset();
        engine::autoreleasePool::drain();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    // A fresh director at frame 0 running a layer with two nodes, every touch recorded.
    void freshStage() {
        touches.clear();
        director().reset();
        engine::Scene* scene = engine::Scene::create();
        engine::Node* layer = add(scene, "layer", {0, 0}, {960, 640});
        add(layer, "a", {100, 100}, {20, 20});
        add(layer, "b", {400, 300}, {100, 50});
        director().runWithScene(scene);
        director().setInputHook([this](int phase, engine::Vec2 at) {
            touches.push_back({phase, director().frameCount(), at});
            return true;
        });
    }

    static engine::Node* add(engine::Node* parent, const char* name, engine::Vec2 at, engine::Size size) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setPosition(at);
        node->setContentSize(size);
        parent->addChild(node);
        return node;
    }

    /// Plays `text`, with a run of `limitSeconds` when given; returns the frames it stepped.
    std::uint64_t play(const std::string& text, std::optional<double> limitSeconds = std::nullopt) {
        const automation::Script script = automation::parseScript(text);
        EXPECT_FALSE(script.error) << automation::describe(*script.error);
        automation::FrameDriver driver({}, limitSeconds);
        automation::ScriptRunner runner(driver, "");
        const auto error = runner.run(script.commands);
        EXPECT_FALSE(error) << automation::describe(*error);
        return driver.framesStepped();
    }

    /// "down@0 move@3 ... up@9": each phase with the frame it came in.
    std::string timeline() const {
        static const char* const names[] = {"down", "move", "up"};
        std::string text;
        for (const Touch& t : touches)
            text += (text.empty() ? "" : " ") + std::string(names[t.phase]) + "@" + std::to_string(t.frame);
        return text;
    }

    std::vector<Touch> touches;
};

TEST_F(ScriptRunnerTest, ATimedDragOrRubSpreadsItsMovesOverTheFramesOfItsTime) {
    struct Case {
        const char* script;
        std::optional<double> limit;
        const char* timeline;
        std::uint64_t frames;  // the clock afterwards
    };
    const Case cases[] = {
        // Without a time, or with less than a frame of it, everything lies between two frames.
        {"drag @a @b 3", {}, "down@0 move@0 move@0 move@0 up@0", 0},
        {"rub @a @b 4 over 0.02", {}, "down@0 move@0 move@0 move@0 move@0 up@0", 0},
        {"drag @a @b 3 over 0.3", {}, "down@0 move@3 move@6 move@9 up@9", 9},
        // More moves than frames: shared out, the last frame taking the last of them.
        {"rub @a @b 8 over 0.1", {}, "down@0 move@1 move@1 move@2 move@2 move@2 move@3 move@3 move@3 up@3", 3},
        // The time is counted as a wait counts it: the third of a frame left by `wait 0.05` adds up
        // with this one's to two frames.
        {"wait 0.05\ndrag @a @b 2 over 0.05", {}, "down@1 move@2 move@3 up@3", 3},
        {"drag @a @b 1 over 0.1\ntap @a", {}, "down@0 move@3 up@3 down@3 up@3", 3},
        // The run ends during the moves: the finger stays down and nothing after it runs.
        {"rub @a @b 8 over 0.5\ntap @a", 0.1, "down@0 move@2", 3},
    };
    for (const Case& c : cases) {
        freshStage();
        EXPECT_EQ(play(c.script, c.limit), c.frames) << c.script;
        EXPECT_EQ(timeline(), c.timeline) << c.script;
    }
}

TEST_F(ScriptRunnerTest, TakingTimeChangesWhenTheMovesComeNotWhere) {
    for (const char* shape : {"drag @a @b 7", "rub @a @b 250"}) {
        touches.clear();
        play(shape);
        const std::vector<Touch> atOnce = touches;
        touches.clear();
        play(std::string(shape) + " over 1.5");
        ASSERT_EQ(touches.size(), atOnce.size()) << shape;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            EXPECT_EQ(touches[i].phase, atOnce[i].phase) << shape << " touch " << i;
            EXPECT_EQ(touches[i].at, atOnce[i].at) << shape << " touch " << i;
        }
        EXPECT_EQ(touches.back().frame - touches.front().frame, 45u) << shape << ": 1.5 s from down to up";
    }
}

}  // namespace
