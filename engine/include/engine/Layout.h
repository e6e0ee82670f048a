#pragma once
// Layout files (docs/formats.md): a node tree and its timeline, loaded by asset name. Loading
// the same file twice gives two independent trees or timelines. Lookups that miss log one line
// naming the layout and the path and hand back a harmless detached node, kept alive by the root,
// so a missing node never crashes the game.
#include <engine/Action.h>
#include <engine/Node.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Sprite;
class ProgressBar;
class ParticleEmitter;
struct TimelineData;  // parsed keyframes, shared by every timeline made from one file

/// A timeline is an action run on a layout's root: it never finishes by itself.
class Timeline : public Action {
public:
    /// Timeline of a layout file; a missing or broken file gives an empty timeline (logged).
    static Timeline* load(const std::string& file);

    /// Applies every track at `frame` and stops there.
    void gotoFrameAndPause(int frame);
    /// Plays a named animation from its first frame, once or looped. An unknown name logs once
    /// (as a missing "animation") and leaves the timeline as it was.
    void play(const std::string& animation, bool loop);
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    /// The frame the timeline stands at.
    int currentFrame() const;
    /// Name of the animation last played ("" after a goto).
    const std::string& currentAnimation() const { return animation_; }
    bool hasAnimation(const std::string& name) const;
    const std::string& file() const { return file_; }
    float fps() const;

    void start(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    Action* clone() const override;
    float duration() const override;

private:
    Timeline() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    void apply(double frame, bool onlyRange);
    void bindTracks();
    void markTracksInRange();

    // A track's node, retained so a bone the game removes cannot dangle; the target itself is
    // not retained (it owns this timeline).
    struct BoundTrack {
        RefPtr<Node> node;
        bool onTarget = false;
    };

    std::shared_ptr<const TimelineData> data_;
    std::string file_;
    std::string animation_;
    int start_ = 0, end_ = 0;
    double frame_ = 0;
    bool playing_ = false, loop_ = false, touched_ = false;
    bool ranged_ = false;           // the last command was a play: only in-range tracks apply
    bool bound_ = false;            // running on a node with its tracks resolved
    bool everStarted_ = false, autoplayPending_ = false;
    std::vector<BoundTrack> tracks_;
    std::vector<bool> inRange_;     // per track: has a key inside the animation being played
};

namespace layout {

/// Node tree of a layout file; a missing or broken file gives an empty node (logged). The root
/// remembers its file name for lookups that miss.
Node* load(const std::string& file);

/// Child at `path` ("a/b/c": child "c" of "b" of "a"; each step the first child of that name).
/// A miss logs `layout: <file> has no node "<path>"`, traces "missing", and returns a detached
/// placeholder of type T kept alive by `root`.
template <class T = Node>
T* find(Node* root, const std::string& path);

/// Untyped lookup behind `find`: nullptr on a miss, no log.
Node* lookup(Node* root, const std::string& path);
/// The layout file a loaded root came from ("" for other nodes).
std::string sourceOf(Node* root);
/// Placeholder for a miss (reported, typed, kept alive by `root`).
Node* placeholder(Node* root, const std::string& path, const char* type);

template <class T>
T* find(Node* root, const std::string& path) {
    // Placeholders exist only for the node types a layout file can hold.
    static_assert(std::is_same_v<T, Node> || std::is_same_v<T, Sprite> ||
                      std::is_same_v<T, ProgressBar> || std::is_same_v<T, ParticleEmitter>,
                  "layout::find works with Node, Sprite, ProgressBar and ParticleEmitter");
    if (Node* n = lookup(root, path))
        if (T* t = dynamic_cast<T*>(n)) return t;
    return static_cast<T*>(placeholder(root, path, T::placeholderType()));
}

}  // namespace layout
}  // namespace engine
