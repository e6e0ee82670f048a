#include "PageScript.h"

#include "program/automation/FrameDriver.h"
#include "program/automation/Script.h"
#include "program/automation/ScriptRunner.h"

#include <engine/Director.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace page {

namespace {

// As the headless runner counts a wait's whole frames: a time that is a whole number of frames
// but a rounding below it still counts them all.
constexpr double kFrameSlack = 1e-6;

struct Due {
    std::uint64_t frame;
    automation::Command command;
    // A drag or rub that takes a finger's time: how many frames, its moves spread over them.
    std::uint64_t strokeFrames = 0;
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

automation::Command touchAt(automation::CommandKind kind, engine::Vec2 at) {
    automation::Command touch;
    touch.kind = kind;
    touch.at.point = at;
    return touch;
}

// The finger comes down now; its moves and its lift go in the queue at the frames the headless
// runner would send them in (before anything the script says after the stroke).
std::optional<automation::ScriptError> startStroke(const Due& due) {
    std::string problem;
    const auto path = runner().strokePath(due.command, problem);
    if (!path) return automation::ScriptError{due.command.line, problem};
    std::vector<Due> later;
    std::size_t sent = 0;
    for (std::uint64_t frame = 1; frame <= due.strokeFrames; ++frame) {
        const std::size_t moves = automation::strokeMovesBy(frame, due.strokeFrames, path->moves.size());
        for (; sent < moves; ++sent)
            later.push_back({due.frame + frame, touchAt(automation::CommandKind::Move, path->moves[sent])});
    }
    later.push_back({due.frame + due.strokeFrames, touchAt(automation::CommandKind::Up, path->end)});
    for (auto it = later.rbegin(); it != later.rend(); ++it) playing().queue.push_front(*it);
    return runner().run({touchAt(automation::CommandKind::Down, path->from)});
}

void carryOutDue() {
    Playing& state = playing();
    const std::uint64_t now = frameNow();
    while (!state.queue.empty() && state.queue.front().frame <= now) {
        const Due due = state.queue.front();
        state.queue.pop_front();
        std::optional<automation::ScriptError> error;
        if (due.command.kind == automation::CommandKind::Shot)
            state.shots += due.command.name + "\n";
        else if (due.strokeFrames > 0)
            error = startStroke(due);
        else
            error = runner().run({due.command});
        if (error) {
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
    // Whole frames in `seconds`, a remainder carried into the next wait or stroke.
    auto takeFrames = [&carry, interval](double seconds) {
        const double total = seconds + carry;
        const auto frames = static_cast<std::uint64_t>(std::floor(total / interval + kFrameSlack));
        carry = std::max(0.0, total - static_cast<double>(frames) * interval);
        return frames;
    };
    for (const automation::Command& command : script.commands) {
        using automation::CommandKind;
        if (command.kind == CommandKind::Wait) {
            frame += takeFrames(command.seconds);
        } else if ((command.kind == CommandKind::Drag || command.kind == CommandKind::Rub) && command.duration) {
            const std::uint64_t frames = takeFrames(*command.duration);
            automation::Command stroke = command;
            if (frames == 0) stroke.duration.reset();  // less than a frame: sent between two frames
            state.queue.push_back({frame, stroke, frames});
            frame += frames;
        } else if (command.kind != CommandKind::Reply && command.kind != CommandKind::ReplyRaw) {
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
