/*
 * Turns script text into a list of commands, or into one error with its line number. parseScript
 * cuts the text into lines and hands each one that holds a command to parseLine, which looks up
 * the first word and lets a LineParser check the rest. Lines for a numbered finger take a detour
 * through parseFinger, which calls parseLine again for the phase. Nothing here touches the game:
 * node paths are checked for form only, and whether a node exists shows when the command runs.
 */
#include "program/automation/Script.h"

#include "program/automation/Numbers.h"

#include <cmath>
#include <limits>
#include <map>

namespace automation {
namespace {

// Upper bound for drag steps and rub moves. The runner stores one point for each, so this also
// bounds that list.
constexpr int kMaxCount = 100000;

// '\r' counts as a space, so lines ending in "\r\n" parse like the others.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the same characters, so it lives only as long as the text behind it. A
// line of nothing but spaces comes out empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Words up to the end of the line or a comment.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        // '#' opens a comment only at the start of a word: "@a #b" gives "@a", while "@a#b" stays
        // one word.
        if (i >= s.size() || s[i] == '#') break;
        std::size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

// Each name between slashes must have at least one character, so "/a", "a//b" and "a/" are
// refused. For "a/" the second round starts at 2, which is also the end of the text, and the empty
// last name is caught.
bool validPath(const std::string& path) {
    if (path.empty()) return true;  // "@" alone: the scene's layer
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end == start) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// The name becomes a file name in the shots folder. Without slashes or a leading dot it can
// neither name another folder nor be "..".
bool validShotName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Holds the words of one line and the first problem found in them. The helpers report through
// fail(), so a caller may ignore their results and look at `error` at the end.
class LineParser {
public:
    LineParser(int line, std::vector<std::string> args) : line_(line), args_(std::move(args)) {}

    std::optional<ScriptError> error;

    void fail(std::string problem) {
        // The first problem wins; a later one is often just a consequence of it.
        if (!error) error = ScriptError{line_, std::move(problem)};
    }

    // The result says whether the word is a path at all, not whether it is a good one. A malformed
    // path also returns true, with `error` set and `out` left alone, so callers that go on must
    // check `error`.
    bool path(const std::string& word, std::optional<std::string>& out) {
        if (word.empty() || word.front() != '@') return false;
        std::string p = word.substr(1);
        if (!validPath(p)) {
            fail("bad node path \"" + word + "\" (empty name between slashes)");
            return true;
        }
        out = std::move(p);
        return true;
    }

    // A point is a float: a longer number would become infinity on the way.
    bool number(const std::string& word, float& out) {
        double v = 0;
        // The range is checked while the value is still a double: 1e39 fits a double but not a
        // float.
        if (!parseNumber(word, v) || std::abs(v) > std::numeric_limits<float>::max()) {
            fail("bad number \"" + word + "\"");
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }

    bool count(const std::string& word, const char* what, int& out) {
        int v = 0;
        if (!parseInt(word, v) || v < 1 || v > kMaxCount) {
            fail(std::string(what) + " must be a whole number from 1 to " +
                 std::to_string(kMaxCount) + ", not \"" + word + "\"");
            return false;
        }
        out = v;
        return true;
    }

    // X Y | @path | @path X Y
    bool target(std::size_t first, std::size_t n, Target& out, const std::string& command) {
        const std::string usage = command + " needs X Y, @path or @path X Y";
        if (n == 0 || n > 3) {
            fail(usage);
            return false;
        }
        std::size_t i = first;
        // With a path, one word or three are right: "@level1" or "@frame/save 10 4". Two words are
        // right only without one, as in "480 320"; "@level1 10" lacks its Y and is refused.
        if (path(args_[i], out.path)) {
            if (error) return false;
            ++i;
            if (n == 2) {
                fail(usage);
                return false;
            }
        } else if (n != 2) {
            fail(usage);
            return false;
        }
        // Words are left here only when exactly two remain, X and Y, so reading args_[i + 1] stays
        // within the line.
        if (i < first + n) {
            engine::Vec2 p;
            if (!number(args_[i], p.x) || !number(args_[i + 1], p.y)) return false;
            out.point = p;
        }
        return true;
    }

    const std::vector<std::string>& args() const { return args_; }

private:
    int line_;
    std::vector<std::string> args_;
};

const std::map<std::string, CommandKind, std::less<>>& commandNames() {
    // std::less<> lets find() take a string_view without building a string first. "finger" is not
    // in the table because parseLine handles it before the lookup.
    static const std::map<std::string, CommandKind, std::less<>> names = {
        {"wait", CommandKind::Wait}, {"tap", CommandKind::Tap},     {"down", CommandKind::Down},
        {"move", CommandKind::Move}, {"up", CommandKind::Up},       {"drag", CommandKind::Drag},
        {"rub", CommandKind::Rub},   {"back", CommandKind::Back},   {"shot", CommandKind::Shot},
        {"dump", CommandKind::Dump}, {"reply", CommandKind::Reply}, {"reply-raw", CommandKind::ReplyRaw},
        {"background", CommandKind::Background}, {"foreground", CommandKind::Foreground},
        {"resize", CommandKind::Resize},
    };
    return names;
}

// Declared early because parseFinger and parseLine call each other.
std::optional<ScriptError> parseLine(int line, std::string_view text, Command& c);

// "finger N down|move|up TARGET": one phase of a touch screen's finger N.
std::optional<ScriptError> parseFinger(int line, std::string_view rest, Command& c) {
    const std::vector<std::string> a = words(rest);
    const std::string usage = "finger needs a number from 1 to " + std::to_string(kMaxFingers) +
                              ", then down, move or up and X Y, @path or @path X Y";
    int finger = 0;
    if (a.size() < 2 || !parseInt(a[0], finger) || finger < 1 || finger > kMaxFingers ||
        (a[1] != "down" && a[1] != "move" && a[1] != "up"))
        return ScriptError{line, usage};
    // Only spaces and the finger's number stand before the phase word, so the first match is the
    // word itself, even in "2 up @cup". The check above allows no phase but down, move and up, so
    // a second "finger" cannot nest.
    const std::size_t phase = rest.find(a[1]);
    if (auto error = parseLine(line, trim(rest.substr(phase)), c)) return error;
    c.finger = finger;
    return std::nullopt;
}

// One line that holds a command; fills `c` or reports the problem.
std::optional<ScriptError> parseLine(int line, std::string_view text, Command& c) {
    // The text must arrive trimmed: a leading space would make the command word empty and the
    // command unknown.
    std::size_t wordEnd = 0;
    while (wordEnd < text.size() && !isSpace(text[wordEnd])) ++wordEnd;
    const std::string_view word = text.substr(0, wordEnd);
    if (word == "finger") return parseFinger(line, text.substr(wordEnd), c);
    const auto found = commandNames().find(word);
    if (found == commandNames().end())
        return ScriptError{line, "unknown command \"" + std::string(word) + "\""};
    c.kind = found->second;
    c.line = line;

    // Taken before the line is split, since words() would cut the text at a '#' and lose the
    // spacing inside it.
    if (c.kind == CommandKind::ReplyRaw) {
        c.text = std::string(trim(text.substr(wordEnd)));
        if (c.text.empty()) return ScriptError{line, "reply-raw needs the text to send"};
        return std::nullopt;
    }

    LineParser p(line, words(text.substr(wordEnd)));
    const auto& a = p.args();
    const std::size_t n = a.size();
    switch (c.kind) {
    case CommandKind::Wait:
        if (n != 1) p.fail("wait needs one number of seconds");
        else if (!parseSeconds(a[0], c.seconds))
            p.fail("wait needs a number of seconds from 0 to " + secondsBound() + ", not \"" + a[0] + "\"");
        break;
    case CommandKind::Tap:
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
        p.target(0, n, c.at, std::string(word));
        break;
    case CommandKind::Drag:
    case CommandKind::Rub: {
        const bool drag = c.kind == CommandKind::Drag;
        const char* usage = drag ? "drag needs @from @to [steps] [over S]" : "rub needs @from @box N [over S]";
        // "over S" closes the line; what stands before it is the drag or rub without a time.
        std::size_t shape = n;
        // A closing "over" without its number is caught here; otherwise "drag @a @b over" would
        // complain about a bad step count.
        if (shape >= 1 && a[shape - 1] == "over") {
            p.fail("over needs a number of seconds from 0 to " + secondsBound());
            break;
        }
        // For "@item0 @Dummyitem 12 over 0.6" n is 5 and a[3] is "over", so the duration becomes
        // 0.6 and shape drops to 3, leaving the two paths and the count.
        if (shape >= 2 && a[shape - 2] == "over") {
            double seconds = 0;
            if (!parseSeconds(a[shape - 1], seconds)) {
                p.fail("over needs a number of seconds from 0 to " + secondsBound() + ", not \"" +
                       a[shape - 1] + "\"");
                break;
            }
            c.duration = seconds;
            shape -= 2;
        }
        // The length is tested first, so a[0] and a[1] exist when they are read. words() yields no
        // empty word, so front() is valid too.
        if (shape < 2 || shape > 3 || (!drag && shape != 3) || a[0].front() != '@' || a[1].front() != '@') {
            p.fail(usage);
            break;
        }
        // Both words are known to start with '@', so the results say nothing new; a malformed path
        // lands in p.error.
        p.path(a[0], c.at.path);
        p.path(a[1], c.to.path);
        c.count = kDefaultDragSteps;
        if (shape == 3) p.count(a[2], drag ? "steps" : "the number of moves", c.count);
        break;
    }
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
        if (n != 0) p.fail(std::string(word) + " takes nothing after it");
        break;
    case CommandKind::Resize: {
        int w = 0, h = 0;
        if (n != 2 || !parseScreenSide(a[0], w) || !parseScreenSide(a[1], h))
            p.fail("resize needs W H, whole pixels from " + std::to_string(kMinScreenPixels) + " to " +
                   std::to_string(kMaxScreenPixels) + " each");
        else c.size = {static_cast<float>(w), static_cast<float>(h)};
        break;
    }
    case CommandKind::Shot:
        if (n != 1 || !validShotName(a[0]))
            p.fail("shot needs one name of letters, digits, '-', '_' or '.' (not first)");
        else c.name = a[0];
        break;
    case CommandKind::Dump:
        // The text keeps the '@' because the trace shows the path as the script wrote it, while
        // c.at holds it without.
        if (n != 1 || a[0].front() != '@') p.fail("dump needs one @path");
        else if (p.path(a[0], c.at.path)) c.text = a[0];
        break;
    case CommandKind::Reply:
        if (n < 1 || n > 2) p.fail("reply needs a message name and at most one bundle id");
        else {
            c.name = a[0];
            if (n == 2) c.bundleId = a[1];
        }
        break;
    // Already returned above; the case only completes the switch.
    case CommandKind::ReplyRaw:
        break;
    }
    return p.error;
}

}  // namespace

// Blank and comment lines count too, so the number in an error matches what an editor shows,
// starting from 1.
Script parseScript(std::string_view text) {
    Script script;
    int line = 0;
    for (std::size_t pos = 0;;) {
        ++line;
        const std::size_t newline = text.find('\n', pos);
        std::string_view body = text.substr(pos, newline == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : newline - pos);
        body = trim(body);
        if (!body.empty() && body.front() != '#') {
            Command c;
            if (auto error = parseLine(line, body, c)) {
                // Commands parsed before the bad line are dropped, so a script with an error gives
                // the runner nothing to play.
                script.commands.clear();
                script.error = std::move(error);
                return script;
            }
            script.commands.push_back(std::move(c));
        }
        if (newline == std::string_view::npos) break;
        // After a final newline pos equals the text's size. substr allows that and gives an empty
        // last line, which is skipped.
        pos = newline + 1;
    }
    return script;
}

// Taps, shots and strokes without "over" add nothing: "wait 2.5" and a drag "over 0.6" make 3.1.
double playingSeconds(const std::vector<Command>& commands) {
    double seconds = 0;
    for (const Command& c : commands)
        if (c.kind == CommandKind::Wait) seconds += c.seconds;
        else if (c.duration) seconds += *c.duration;  // a drag or rub that takes its time
    return seconds;
}

std::string describe(const ScriptError& error) {
    return "script:" + std::to_string(error.line) + ": " + error.problem;
}

}  // namespace automation
