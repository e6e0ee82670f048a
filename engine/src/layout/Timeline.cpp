// A layout's timeline as an action on the layout's root. Commands given before the timeline
// runs on a node are remembered and shown as soon as it starts there.
#include "TimelineData.h"

#include <engine/Layout.h>
#include <engine/Log.h>

#include <cmath>

namespace engine {

namespace {
// Frame sums drift by float steps; a once-play within this of its end has arrived.
constexpr double kFrameSlack = 1e-4;
}

// Each call gives a separate timeline with its own playback state, while the parsed data behind it
// is shared.
Timeline* Timeline::load(const std::string& file) {
    Timeline* timeline = makeAutoreleased<Timeline>();
    timeline->file_ = file;
    timeline->data_ = timelineDataFor(file);
    return timeline;
}

// Clearing the name makes a later resume() do nothing, and dropping the range lets every track
// show its value at this frame.
void Timeline::gotoFrameAndPause(int frame) {
    frame_ = frame;
    animation_.clear();
    playing_ = false;
    ranged_ = false;
    touched_ = true;
    if (bound_) apply(frame_, false);
}

// An unknown name changes nothing, so whatever was playing carries on.
void Timeline::play(const std::string& animation, bool loop) {
    const TimelineAnimation* found = data_->find(animation);
    if (!found) {
        reportMissing("animation", animation, file_);
        return;
    }
    animation_ = found->name;
    start_ = found->start;
    end_ = found->end;
    frame_ = start_;
    loop_ = loop;
    playing_ = true;
    ranged_ = true;
    touched_ = true;
    // Needs the new start_ and end_, and must come before apply, which skips tracks by these
    // marks.
    markTracksInRange();
    if (bound_) apply(frame_, true);
}

void Timeline::pause() { playing_ = false; }

// After a once-play has ended the name is still set, so resuming only reaches the end again on the
// next step.
void Timeline::resume() {
    if (!animation_.empty()) playing_ = true;
}

// The slack keeps a sum that fell just short from reading a frame low: 29.99995 gives 30, not 29.
int Timeline::currentFrame() const { return static_cast<int>(std::floor(frame_ + kFrameSlack)); }

bool Timeline::hasAnimation(const std::string& name) const { return data_->find(name) != nullptr; }

float Timeline::fps() const { return static_cast<float>(data_->fps); }

// Tracks are bound first because apply walks them. Autoplay is considered at the first start only,
// and a command given earlier cancels it.
void Timeline::start(Node* target) {
    Action::start(target);
    bindTracks();
    if (!everStarted_) {
        everStarted_ = true;
        autoplayPending_ = data_->hasAutoplay && !touched_;
    }
    if (touched_) apply(frame_, ranged_);
}

void Timeline::step(float dt) {
    if (autoplayPending_) {
        // As if played when the timeline started, so this step already moves it on.
        autoplayPending_ = false;
        if (!touched_) play(data_->autoplayName, data_->autoplayLoop);
    }
    if (!playing_ || !bound_) return;
    frame_ += static_cast<double>(dt) * data_->fps;
    if (loop_) {
        const double span = end_ - start_;
        // A zero span would make fmod return NaN. Otherwise the overshoot carries over: in 10 to
        // 20, frame 23 becomes 13, while exactly 20 stays and is shown.
        if (span <= 0) frame_ = start_;
        else if (frame_ > end_) frame_ = start_ + std::fmod(frame_ - start_, span);
    } else if (frame_ >= end_ - kFrameSlack) {
        frame_ = end_;
        playing_ = false;
    }
    apply(frame_, true);
}

void Timeline::stop() {
    tracks_.clear();
    bound_ = false;
    Action::stop();
}

// Bindings and the autoplay state are not copied: the copy looks up its own nodes when it starts.
Action* Timeline::clone() const {
    Timeline* copy = makeAutoreleased<Timeline>();
    copy->data_ = data_;
    copy->file_ = file_;
    copy->animation_ = animation_;
    copy->start_ = start_;
    copy->end_ = end_;
    copy->frame_ = frame_;
    copy->playing_ = playing_;
    copy->loop_ = loop_;
    copy->touched_ = touched_;
    copy->ranged_ = ranged_;
    copy->inRange_ = inRange_;
    return copy;
}

// Never done by itself, so it counts as endless, like the engine's other endless actions.
float Timeline::duration() const { return 1e30f; }

void Timeline::apply(double frame, bool onlyRange) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (onlyRange && !(i < inRange_.size() && inRange_[i])) continue;
        Node* node = tracks_[i].onTarget ? target_ : tracks_[i].node.get();
        if (node) data_->tracks[i].applyAt(frame, node);
    }
}

// Every track gets an entry, even when its node is missing, because apply pairs tracks_ and
// data_->tracks by index.
void Timeline::bindTracks() {
    tracks_.clear();
    bound_ = target_ != nullptr;
    if (!bound_) return;
    tracks_.reserve(data_->tracks.size());
    for (const TimelineTrack& track : data_->tracks) {
        Node* node = layout::lookup(target_, track.node);
        if (!node) reportMissing("node", track.node, file_);
        BoundTrack bound;
        bound.onTarget = node == target_;
        if (!bound.onTarget) bound.node = node;
        tracks_.push_back(std::move(bound));
    }
}

// A track with keys only at 0 and 30 is left alone while 10 to 20 plays, though its value would
// change there.
void Timeline::markTracksInRange() {
    inRange_.assign(data_->tracks.size(), false);
    for (std::size_t i = 0; i < data_->tracks.size(); ++i)
        inRange_[i] = data_->tracks[i].hasKeyIn(start_, end_);
}

}  // namespace engine
