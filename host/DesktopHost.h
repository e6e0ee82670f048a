#pragma once
// The other end of the bridge on a PC: it does what the phone's host application does, on game
// time (the director's clock: real time in a window, virtual time headless, so a headless run is
// the same every time).
//
//   "loadAdMobBanner"                 after a short delay: "returnFromBanner" with the strip's
//                                     height in screen pixels
//   "showAd" / "hideAd"               shows / hides the banner strip at the top of the screen
//   "loadAdMobInterstitial",
//   "requestAdMobInterstitial",
//   "loadAdMobInterstitialPro"        an interstitial card for a few seconds; a tap on its close
//                                     box closes it sooner
//   "callUnityAd10"                   a rewarded video with a countdown: "returnFromUnity" "10"
//                                     only when it plays to the end; closing it (either way)
//                                     writes "isUnityPlaying" = false
//   "savePhoto"                       copies the last capture into the user's pictures folder
//
// Messages may come from any thread (the game's replies handler sends from the host's thread);
// they are acted on at the next frame, on the main thread. Replies, the settings write and the
// photo copy run on the host's own thread, as a phone's host does.
#include "HostOverlay.h"
#include "PhotoSaver.h"
#include "ReplyWorker.h"

#include <bridge/HostBridge.h>
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace host {

struct DesktopHostOptions {
    /// Seconds of game time before a requested banner is reported.
    float bannerDelay = 1.0f;
    float interstitialSeconds = 5.0f;
    float videoSeconds = 5.0f;
    /// Where photos go ("" = the user's pictures folder).
    std::string picturesFolder;
    /// Hold the host's replies until `flush` (headless runs); false lets them go at once.
    bool holdRepliesUntilFlush = false;
    /// How replies reach the game (the bridge's entry unless a test listens instead).
    std::function<void(const std::string& json)> deliver;
    /// The clock photo names are made from (the wall clock unless a test gives one).
    std::function<std::time_t()> photoClock;
};

class DesktopHost : public bridge::HostPort {
public:
    explicit DesktopHost(DesktopHostOptions options = {});
    /// Detaches and delivers what was already handed to the host's thread.
    ~DesktopHost() override;

    /// Puts the overlay above every scene and lets the cards take touches first.
    void attach();
    void detach();

    /// Any thread.
    void send(const std::string& json) override;
    /// Waits until every reply handed to the host's thread so far has reached the game.
    void flush() { worker_.flush(); }
    /// Runs the host's posted work where there is no host thread (a web page's main loop calls
    /// it between frames); nothing elsewhere.
    void runPosted() { worker_.runPosted(); }

    /// One frame of the host on the main thread: new messages, then timers and cards.
    void update();
    /// A touch as the director's input hook sees it (0 began, 1 moved, 2 ended); true eats it.
    bool handleTouch(int phase, engine::Vec2 point);

    /// Height of the banner strip in screen pixels for the current frame size.
    int bannerHeightPixels() const;
    HostOverlay& overlay() { return *overlay_; }
    std::thread::id hostThreadId() const { return worker_.threadId(); }

private:
    struct PendingBanner { double due; };
    void act(const std::string& json, double now);
    void startCard(Card card, double now);
    void closeCard(bool watched);
    void reply(const std::string& name, const std::string& bundleId);

    DesktopHostOptions options_;
    PhotoSaver photos_;
    engine::RefPtr<HostOverlay> overlay_;
    bool attached_ = false;

    std::mutex inboxMutex_;
    std::vector<std::string> inbox_;

    std::vector<PendingBanner> banners_;
    double cardEnds_ = 0;
    double cardStarted_ = 0;
    bool eatingTouch_ = false;

    ReplyWorker worker_;  // last: its thread stops before the rest goes away
};

}  // namespace host
