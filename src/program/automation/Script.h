#pragma once
// Scripts of timed input for headless runs, one command a line (docs/automation.md):
//
//   wait 2.5               tap 480 320            tap @level1            tap @frame/save 10 4
//   down @item0            move 300 200           up @Dummyitem
//   drag @item0 @Dummyitem 12                     rub @nailBrush @NailPolish0 260
//   drag @item0 @Dummyitem 12 over 0.6            rub @nailBrush @NailPolish0 260 over 1.2
//   back                   shot splash-early      dump @loading/LoadingBar_0
//   reply returnFromUnity 10                      reply-raw {"calling_method_name":7}
//   finger 2 down 300 200  finger 2 up @level1    background             foreground
//   resize 1920 1080
//
// Blank lines and lines starting with # are skipped; # also starts a comment after a command
// (except in reply-raw, whose text is taken as it is).
//
// A drag or rub is sent between two frames unless `over S` says how long the finger takes: its
// moves are then spread evenly over the frames of S seconds, the last one and the touch's end at
// S, and the clock moves on by S as `wait S` would move it.
#include <engine/Geometry.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

/// Where a touch goes: a design point, the centre of a node's world box, or a point in a node's
/// own space.
struct Target {
    std::optional<std::string> path;  // without the leading @; "" is the scene's layer
    std::optional<engine::Vec2> point;
};

enum class CommandKind {
    Wait, Tap, Down, Move, Up, Drag, Rub, Back, Shot, Dump, Reply, ReplyRaw, Background, Foreground, Resize
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    double seconds = 0;          // wait
    Target at;                   // tap, down, move, up; drag/rub: from
    int finger = 0;              // down, move, up: 0 the touch itself, 1 ... a touch screen's finger
    Target to;                   // drag, rub: to
    int count = 0;               // drag: steps; rub: moves
    std::optional<double> duration;  // drag, rub: the seconds of "over S"; none: within a frame
    std::string name;            // shot: file name; reply: message name
    std::optional<std::string> bundleId;  // reply
    std::string text;            // reply-raw; dump: the path as written (with @)
    engine::Size size;           // resize: pixels
};

struct ScriptError {
    int line = 0;
    std::string problem;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first bad line; commands is empty then
};

inline constexpr int kDefaultDragSteps = 10;
/// A touch screen's fingers are numbered from 1 to this.
inline constexpr int kMaxFingers = 10;

Script parseScript(std::string_view text);

/// The game time the waits and the timed drags and rubs of `commands` add up to.
double playingSeconds(const std::vector<Command>& commands);

/// "script:<line>: <problem>", the line printed for a script error.
std::string describe(const ScriptError& error);

}  // namespace automation
