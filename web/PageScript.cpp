#include "PageScript.h"

#include "app/automation/FrameDriver.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"

#include <engine/Director.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

namespace page {

namespace {

// As the headless runner counts a wait's whole frames: a time that is a whole number of frames
// but a rounding below it still counts them all.
constexpr double kFrameSlack = 1e-6;

struct Due {
    std::uint64_t frame;
    automation::Command command;
};

struct Playing {
    std::deque<Due> queue;
    std::string problem;
    std::string shots;
    bool hooked = false;
};

Playing& playing() {
    static Playing state;
    return state;
}

std::uint64_t frameNow() {
    const engine::Director& director = engine::Director::instance();
    return static_cast<std::uint64_t>(std::llround(director.time() / director.getAnimationInterval()));
}

// No frames to step and no folder for shots: the runner is only asked for input.
automation::ScriptRunner& runner() {
    static automation::FrameDriver noFrames({}, std::nullopt);
    static automation::ScriptRunner instance(noFrames, "");
    return instance;
}

void carryOutDue() {
    Playing& state = playing();
    const std::uint64_t now = frameNow();
    while (!state.queue.empty() && state.queue.front().frame <= now) {
        const automation::Command command = state.queue.front().command;
        state.queue.pop_front();
        if (command.kind == automation::CommandKind::Shot) {
            state.shots += command.name + "\n";
        } else if (auto error = runner().run({command})) {
            state.problem = automation::describe(*error);
            state.queue.clear();
        }
    }
}

}  // namespace

std::string playScript(const std::string& text) {
    const automation::Script script = automation::parseScript(text);
    if (script.error) return automation::describe(*script.error);
    Playing& state = playing();
    if (!state.hooked) {
        engine::Director::instance().addFrameEndHook(carryOutDue);
        state.hooked = true;
    }
    state.queue.clear();
    state.problem.clear();
    const double interval = engine::Director::instance().getAnimationInterval();
    std::uint64_t frame = frameNow();
    double carry = 0;
    for (const automation::Command& command : script.commands) {
        if (command.kind == automation::CommandKind::Wait) {
            const double total = command.seconds + carry;
            const auto frames = static_cast<std::uint64_t>(std::floor(total / interval + kFrameSlack));
            carry = std::max(0.0, total - static_cast<double>(frames) * interval);
            frame += frames;
        } else if (command.kind != automation::CommandKind::Reply && command.kind != automation::CommandKind::ReplyRaw) {
            state.queue.push_back({frame, command});
        }
    }
    // What is due at once is carried out now, between frames, as a script's first lines are.
    carryOutDue();
    return {};
}

std::string scriptState() {
    const Playing& state = playing();
    if (!state.problem.empty()) return state.problem;
    return state.queue.empty() ? std::string() : std::string("playing");
}

std::string shotsReached() {
    std::string shots;
    shots.swap(playing().shots);
    return shots;
}

}  // namespace page
