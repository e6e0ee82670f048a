// Virtual time, frames and scene switching.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Texture.h>
#include <engine/Trace.h>

#include "core/ActionManager.h"

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// A torn-down scene frees its decoded pictures: many large blocks that glibc keeps in the heap
// for reuse, while the next scene's pictures seldom fit the holes. Hand them back to the system.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Decoded pictures are blocks of megabytes, made and freed on worker threads. glibc raises its
// mmap threshold each time such a block is freed, after which the next ones land in per-thread
// heaps that never shrink (about 100 MiB more at the peak of a playthrough). A fixed threshold
// keeps every picture-sized block a mapping of its own, given back the moment it is freed.
void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

// Whole frames in a span of time: a hair of slack so that 0.4 s holds exactly 12 frames of 1/30 s.
constexpr double kFrameSlack = 1e-6;
// The fade ends on the frame that brings what is left of it this close to zero.
constexpr float kFadeSlack = 1e-4f;
}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction would still call back in here.
    static Director* director = new Director();
    return *director;
}

Director::Director() : actions_(new ActionManager()) {
    keepLargeBlocksMapped();
    trace::setClock([this] { return time(); });
}

double Director::time() const { return static_cast<double>(frames_) * interval_; }

void Director::advance(double seconds) {
    if (!(seconds > 0) || !(interval_ > 0)) return;
    const double total = carry_ + seconds;
    const double whole = std::floor(total / interval_ + kFrameSlack);
    carry_ = std::max(0.0, total - whole * interval_);
    for (double i = 0; i < whole; ++i) {
        if (ended_) {
            carry_ = 0;
            return;
        }
        stepFrame();
    }
}

void Director::stepFrame() {
    applyPendingSwitch();
    ++frames_;
    updating_ = true;
    actions_->update(static_cast<float>(interval_));
    updating_ = false;
    applyPendingSwitch();

    if (fadeLeft_ > 0 && frames_ > fadeStartFrame_) {
        fadeLeft_ -= static_cast<float>(interval_);
        if (fadeLeft_ <= kFadeSlack) {
            updating_ = true;
            finishFade();
            updating_ = false;
            applyPendingSwitch();
        }
    }

    updating_ = true;
    // A hook may add hooks; those run from the next frame on.
    for (std::size_t i = 0, n = frameEndHooks_.size(); i < n; ++i) frameEndHooks_[i]();
    updating_ = false;
    applyPendingSwitch();

    autoreleasePool::drain();
}

// ----- scenes -----

void Director::runWithScene(Scene* scene) { requestSwitch(scene, 0); }

void Director::replaceScene(Scene* scene) { requestSwitch(scene, 0); }

void Director::replaceSceneWithFade(Scene* scene, float seconds) { requestSwitch(scene, seconds); }

void Director::requestSwitch(Scene* scene, float fadeSeconds) {
    if (!scene) {
        logLine("director", "asked to run no scene; the current one stays");
        return;
    }
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
    pendingFade_ = fadeSeconds;
    if (!updating_) applyPendingSwitch();
}

void Director::applyPendingSwitch() {
    // Scene code run by a switch (onEnter, onExit) may ask for another: it follows this one.
    while (pending_ && !switching_) {
        Scene* scene = pending_;
        pending_ = nullptr;
        switching_ = true;
        switchNow(scene, pendingFade_);
        switching_ = false;
        scene->release();
    }
}

void Director::switchNow(Scene* scene, float fadeSeconds) {
    // The pictures the new scene's building asked for were decoding meanwhile: they are taken in
    // together now, so the scene never shows a frame without them.
    TextureCache::instance().finishLoading();
    if (isInTransition()) finishFade();
    Scene* old = running_;
    scene->retain();
    if (fadeSeconds > 0 && old && old != scene) {
        // Both run through the fade; the old one exits when it ends.
        outgoing_ = old;
        fadeTotal_ = fadeLeft_ = fadeSeconds;
        fadeStartFrame_ = frames_;
        events_.setEnabled(false);
        running_ = scene;
        scene->onEnter();
        setRunning(scene);
        return;
    }
    if (old) {
        old->onExit();
        if (old != scene) old->cleanup();
    }
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    setRunning(scene);
    if (old) {
        old->release();
        returnFreedMemory();
    }
}

void Director::setRunning(Scene* s) {
    running_ = s;
    if (sceneObserver_) sceneObserver_(s);
}

void Director::finishFade() {
    Scene* old = outgoing_;
    outgoing_ = nullptr;
    fadeLeft_ = 0;
    fadeTotal_ = 0;
    events_.setEnabled(true);
    if (running_) running_->onEnterTransitionDidFinish();
    dropScene(old);
    if (old) returnFreedMemory();
}

void Director::dropScene(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

// ----- input -----

void Director::touchBegan(Vec2 gl) {
    if (inputHook_ && inputHook_(0, gl)) return;
    if (!isInTransition()) events_.touchBegan(gl);
}

void Director::touchMoved(Vec2 gl) {
    if (inputHook_ && inputHook_(1, gl)) return;
    if (!isInTransition()) events_.touchMoved(gl);
}

void Director::touchEnded(Vec2 gl) {
    if (inputHook_ && inputHook_(2, gl)) return;
    if (!isInTransition()) events_.touchEnded(gl);
}

void Director::keyEvent(Key k, bool pressed) {
    if (!isInTransition()) events_.key(k, pressed);
}

// ----- end and reset -----

void Director::end(int status) {
    ended_ = true;
    endStatus_ = status;
}

void Director::reset() {
    if (pending_) {
        pending_->release();
        pending_ = nullptr;
    }
    Scene* old = outgoing_;
    Scene* current = running_;
    outgoing_ = nullptr;
    running_ = nullptr;
    fadeLeft_ = fadeTotal_ = 0;
    dropScene(old);
    dropScene(current);
    setOverlay(nullptr);

    events_.removeAll();
    events_.setEnabled(true);
    actions_->clear();

    interval_ = 1.0 / 30.0;
    carry_ = 0;
    frames_ = 0;
    animating_ = true;
    stats_ = false;
    design_ = {960, 640};
    frame_.store(packed({960, 640}));
    inputHook_ = nullptr;
    captures_.clear();
    frameEndHooks_.clear();
    sceneObserver_ = nullptr;
    ended_ = false;
    endStatus_ = 0;
    updating_ = switching_ = false;
    trace::setClock([this] { return time(); });
    autoreleasePool::drain();
}

}  // namespace engine
