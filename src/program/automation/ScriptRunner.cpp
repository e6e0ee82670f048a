/*
 * Plays parsed commands one after another against the running game. run() hands each command to
 * execute(), which looks up the nodes it names at that moment and then sends touches, keys,
 * replies or application events. Game time moves only through the frame driver, in waits and in
 * timed strokes; other input goes in without a frame step of its own. A node that is not found
 * ends the run with the command's line number, while a shot that fails or a missing application is
 * only logged.
 */
#include "program/automation/ScriptRunner.h"

#include "program/AppDelegate.h"
#include "program/automation/NodePath.h"
#include "program/automation/RunTrace.h"

#include <bridge/HostBridge.h>
#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Scene.h>
#include <engine/Trace.h>

#include <filesystem>
#include <thread>

namespace automation {
namespace {

// Eight moves cross the box once, and the next eight go back.
constexpr int kMovesPerSweep = 8;
// A rub stays this far inside the box so that it never touches the edge.
constexpr float kRubInset = 0.15f;

engine::Director& director() { return engine::Director::instance(); }

}  // namespace

// Without a bundle id the params object is left out altogether rather than sent empty.
std::string replyJson(const std::string& name, const std::optional<std::string>& bundleId) {
    std::string json = "{\"calling_method_name\":" + engine::trace::quote(name);
    if (bundleId)
        json += ",\"calling_method_params\":{\"bundleid\":" + engine::trace::quote(*bundleId) + "}";
    return json + "}";
}

// In a box 100 wide at x 0 the rub keeps to 15 ... 85. Move 0 is at 23.75 and move 7 at 85; the
// next sweep turns back with move 8 at 76.25 and reaches 15 at move 15. The height rises with each
// move, taken at the middle of its share, so both ends stay off the inset border.
std::vector<engine::Vec2> rubPath(const engine::Rect& box, int moves) {
    const float x0 = box.minX() + box.size.width * kRubInset;
    const float w = box.size.width * (1 - 2 * kRubInset);
    const float y0 = box.minY() + box.size.height * kRubInset;
    const float h = box.size.height * (1 - 2 * kRubInset);
    std::vector<engine::Vec2> points;
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    points.reserve(static_cast<std::size_t>(std::max(moves, 0)));
    for (int i = 0; i < moves; ++i) {
        const int sweep = i / kMovesPerSweep;
        const float across = static_cast<float>(i % kMovesPerSweep + 1) / kMovesPerSweep;
        const float fx = sweep % 2 == 0 ? across : 1 - across;
        const float fy = (static_cast<float>(i) + 0.5f) / static_cast<float>(moves);
        points.push_back({x0 + w * fx, y0 + h * fy});
    }
    return points;
}

ScriptRunner::ScriptRunner(FrameDriver& driver, std::string shotsFolder)
    : driver_(driver), shots_(std::move(shotsFolder)) {}

std::optional<ScriptError> ScriptRunner::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        // A run that ends early is not an error; the commands left over are simply not played.
        if (driver_.over()) break;
        if (auto error = execute(c)) return error;
    }
    return std::nullopt;
}

engine::Node* ScriptRunner::nodeAt(const std::string& path, std::string& problem) const {
    engine::Scene* scene = director().getRunningScene();
    engine::Node* node = findNode(scene, path);
    if (!node)
        problem = "no node \"@" + path + "\" in the running scene (" +
                  (scene ? sceneClassName(scene) : std::string("none")) + ")";
    return node;
}

std::optional<engine::Vec2> ScriptRunner::locate(const Target& target, std::string& problem) const {
    // The parser accepts a target without a path only when it has a point, so parsed commands
    // always get one here.
    if (!target.path) return target.point;
    engine::Node* node = nodeAt(*target.path, problem);
    if (!node) return std::nullopt;
    if (target.point) return node->convertToWorldSpace(*target.point);
    const engine::Rect box = worldBox(node);
    return engine::Vec2(box.midX(), box.midY());
}

std::optional<ScriptError> ScriptRunner::execute(const Command& c) {
    std::string problem;
    // `problem` is captured by reference, so the error carries what the lookup wrote just before
    // the call.
    auto fail = [&] { return ScriptError{c.line, problem}; };

    switch (c.kind) {
    case CommandKind::Wait:
        driver_.wait(c.seconds);
        break;
    case CommandKind::Tap:
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up: {
        auto at = locate(c.at, problem);
        if (!at) return fail();
        touch(c, *at);
        break;
    }
    case CommandKind::Drag:
    case CommandKind::Rub: {
        // The whole path is worked out before the finger comes down, so a missing node fails the
        // command without leaving a touch open.
        auto path = strokePath(c, problem);
        if (!path) return fail();
        stroke(*path, c.duration);
        break;
    }
    case CommandKind::Back:
        director().keyEvent(engine::Key::Back, true);
        director().keyEvent(engine::Key::Back, false);
        break;
    case CommandKind::Background:
    case CommandKind::Foreground:
        enterBackground(c.kind == CommandKind::Background);
        break;
    case CommandKind::Resize:
        engine::resizeCurrentView(c.size);  // one log line when the view cannot take it
        break;
    case CommandKind::Shot:
        shot(c.name);
        break;
    case CommandKind::Dump: {
        engine::Node* node = nodeAt(c.at.path.value_or(""), problem);
        if (!node) return fail();
        traceNode(c.text, node);
        break;
    }
    case CommandKind::Reply:
    case CommandKind::ReplyRaw: {
        // The host calls in on its own thread, never the game's.
        const std::string json = c.kind == CommandKind::Reply ? replyJson(c.name, c.bundleId) : c.text;
        std::thread host([&json] { bridge::receiveFromHost(json.c_str()); });
        // Joining keeps `json` alive while the thread reads it, and the call has returned before
        // the next command starts.
        host.join();
        break;
    }
    }
    return std::nullopt;
}

// Positions are taken once, at the start; a node that moves during a timed stroke is not followed.
std::optional<StrokePath> ScriptRunner::strokePath(const Command& c, std::string& problem) const {
    auto from = locate(c.at, problem);
    if (!from) return std::nullopt;
    if (c.kind == CommandKind::Rub) {
        engine::Node* over = nodeAt(c.to.path.value_or(""), problem);
        if (!over) return std::nullopt;
        auto moves = rubPath(worldBox(over), c.count);
        const engine::Vec2 end = moves.empty() ? *from : moves.back();
        return StrokePath{*from, std::move(moves), end};
    }
    auto to = locate(c.to, problem);
    if (!to) return std::nullopt;
    std::vector<engine::Vec2> moves;
    moves.reserve(static_cast<std::size_t>(std::max(c.count, 0)));
    // Starts at 1 because the touch already begins at `from`. Ten steps from x 0 to 100 give 10,
    // 20 ... 100, so the last move lands on the target.
    for (int i = 1; i <= c.count; ++i)
        moves.push_back(*from + (*to - *from) * (static_cast<float>(i) / c.count));
    return StrokePath{*from, std::move(moves), *to};
}

// The first test also covers 0 frames, which would otherwise divide by zero. Ten moves over 4
// frames give 0, 2, 5, 7 and 10.
std::size_t strokeMovesBy(std::uint64_t frame, std::uint64_t frames, std::size_t total) {
    return frame >= frames ? total : static_cast<std::size_t>(total * frame / frames);
}

void ScriptRunner::stroke(const StrokePath& path, std::optional<double> duration) {
    director().touchBegan(path.from);
    const std::uint64_t frames = duration ? driver_.takeFrames(*duration) : 0;
    std::size_t sent = 0;
    // Without a duration frames is 0, so the first pass sends every move and leaves before a step.
    // A timed stroke steps once after each pass but the last, whose moves are followed at once by
    // the touch's end.
    for (std::uint64_t frame = 0;; ++frame) {
        const std::size_t due = strokeMovesBy(frame, frames, path.moves.size());
        while (sent < due) director().touchMoved(path.moves[sent++]);
        if (frame >= frames) break;
        // A run that ends meanwhile ends with the finger down, as the game saw it last.
        if (!driver_.step()) return;
    }
    director().touchEnded(path.end);
}

void ScriptRunner::touch(const Command& c, engine::Vec2 at) {
    // The parser gives a finger number only to down, move and up, so a tap does not come this way.
    if (c.finger > 0) {
        if (c.kind == CommandKind::Down) touchScreen_.fingerDown(c.finger, at);
        if (c.kind == CommandKind::Move) touchScreen_.fingerMove(c.finger, at);
        if (c.kind == CommandKind::Up) touchScreen_.fingerUp(c.finger, at);
        return;
    }
    if (c.kind == CommandKind::Tap || c.kind == CommandKind::Down) director().touchBegan(at);
    if (c.kind == CommandKind::Move) director().touchMoved(at);
    if (c.kind == CommandKind::Tap || c.kind == CommandKind::Up) director().touchEnded(at);
}

void ScriptRunner::enterBackground(bool background) {
    // As from the window loop: the application hears each change once.
    if (background == background_) return;
    engine::Application* app = currentApplication();
    if (!app) {
        engine::logLine("automation", "no application to send to the %s", background ? "background" : "foreground");
        return;
    }
    // Recorded only once an application is there to hear it, so a change that found none can be
    // tried again.
    background_ = background;
    if (background) app->applicationDidEnterBackground();
    else app->applicationWillEnterForeground();
}

void ScriptRunner::shot(const std::string& name) {
    if (shots_.empty()) {
        if (!warnedNoShots_)
            engine::logLine("automation", "no --shots folder given; shots are skipped");
        warnedNoShots_ = true;
        return;
    }
    const std::string path = (std::filesystem::path(shots_) / (name + ".png")).string();
    if (!driver_.shoot(path)) engine::logLine("automation", "could not write the shot %s", path.c_str());
}

}  // namespace automation
