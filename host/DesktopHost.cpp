/*
 * Plays the phone host's part for the game: messages are queued under a lock by whichever thread
 * sends them, then acted on in the next update, driven by the overlay's ticker. Update also runs
 * the timers, so a banner report or the end of a card is decided there by comparing due times with
 * the director's clock. What goes back to the game is posted to the worker and keeps its order.
 * The overlay's current card is the shared state: it decides which requests are dropped and
 * whether touches reach the game.
 */
#include "DesktopHost.h"

#include "BrowserDownload.h"
#include "HostMessage.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Settings.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// A frame 1080 pixels high gives a strip of 86 (86.4 rounded); one of 300 would give 24, so the
// minimum of 32 applies.
constexpr float kBannerShareOfHeight = 0.08f;
constexpr int kMinBannerPixels = 32;

bool isInterstitial(const std::string& name) {
    return name == "loadAdMobInterstitial" || name == "requestAdMobInterstitial" ||
           name == "loadAdMobInterstitialPro";
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options)
    : options_(std::move(options)),
      photos_(options_.picturesFolder,
              options_.photoClock ? options_.photoClock : [] { return std::time(nullptr); }),
      overlay_(HostOverlay::create()),
      worker_(options_.holdRepliesUntilFlush) {
    // Filled in before the first job is posted, so every reply finds something to call.
    if (!options_.deliver)
        options_.deliver = [](const std::string& json) { bridge::receiveFromHost(json.c_str()); };
    overlay_->setTicker([this](float) { update(); });
    // On the host's thread with the photo copies, and before any of them.
    worker_.post([this] { photos_.clearUnfinished(); });
}

DesktopHost::~DesktopHost() {
    detach();
    // The ticker holds a bare pointer to this host, so it must not run again if something else
    // still keeps the overlay alive.
    overlay_->unscheduleAll();
    worker_.flush();
}

void DesktopHost::attach() {
    auto& director = engine::Director::instance();
    director.setOverlay(overlay_.get());
    director.setInputHook([this](int phase, engine::Vec2 point) { return handleTouch(phase, point); });
    attached_ = true;
}

void DesktopHost::detach() {
    if (!attached_) return;
    auto& director = engine::Director::instance();
    // Another overlay may have been installed since attach; only our own is taken down.
    if (director.getOverlay() == overlay_.get()) director.setOverlay(nullptr);
    director.setInputHook(nullptr);
    attached_ = false;
}

void DesktopHost::send(const std::string& json) {
    std::lock_guard lock(inboxMutex_);
    inbox_.push_back(json);
}

int DesktopHost::bannerHeightPixels() const {
    const float frameHeight = engine::Director::instance().getFrameSize().height;
    return std::max(kMinBannerPixels, static_cast<int>(std::lround(kBannerShareOfHeight * frameHeight)));
}

void DesktopHost::update() {
    const double now = engine::Director::instance().time();
    std::vector<std::string> messages;
    {
        // The lock covers just the swap, so senders don't wait while messages are acted on, and
        // one sent meanwhile is kept for the next update.
        std::lock_guard lock(inboxMutex_);
        messages.swap(inbox_);
    }
    for (const auto& json : messages) act(json, now);

    // Banners are reported in the order they were asked for.
    while (!banners_.empty() && banners_.front().due <= now + 1e-9) {
        // Looking at the front alone is enough: each entry gets the same delay, so due times
        // follow the order of the requests.
        banners_.erase(banners_.begin());
        reply("returnFromBanner", std::to_string(bannerHeightPixels()));
    }

    switch (overlay_->card()) {
    case Card::None:
        break;
    case Card::Interstitial:
        if (now + 1e-9 >= cardEnds_) closeCard(false);
        break;
    case Card::Video: {
        const double left = cardEnds_ - now;
        if (left <= 1e-9) {
            closeCard(true);
        } else {
            const double total = cardEnds_ - cardStarted_;
            // Two and a half seconds into a five-second video this shows 3 seconds left and 0.5
            // played. The small subtraction keeps a rounding error just above 3 from showing as 4.
            // Time is still left here, so the total is above zero.
            overlay_->setVideoProgress(static_cast<int>(std::ceil(left - 1e-9)),
                                       static_cast<float>((now - cardStarted_) / total));
        }
        break;
    }
    }
}

void DesktopHost::act(const std::string& json, double now) {
    auto message = parseHostMessage(json);
    if (!message) {
        engine::logLine("host", "cannot read the game's message \"%s\"", engine::escapedForLog(json).c_str());
        return;
    }
    const std::string& name = message->name;
    if (name == "loadAdMobBanner") {
        banners_.push_back({now + options_.bannerDelay});
    } else if (name == "showAd") {
        overlay_->showBanner(bannerHeightPixels());
    } else if (name == "hideAd") {
        overlay_->hideBanner();
    } else if (isInterstitial(name)) {
        // An ad already up (either kind) keeps the screen; a phone drops the extra request too.
        if (overlay_->card() == Card::None) startCard(Card::Interstitial, now);
    } else if (name == "callUnityAd10") {
        // The player asked for this one, so it wins over an interstitial that happens to be up.
        if (overlay_->card() != Card::Video) startCard(Card::Video, now);
    } else if (name == "savePhoto") {
        const std::string folder = engine::Files::instance().writablePath();
        worker_.post([this, folder] {
            if (const auto saved = photos_.save(folder)) offerDownload(*saved);
        });
    } else {
        engine::logLine("host", "ignoring the unknown message \"%s\"", engine::escapedForLog(name).c_str());
    }
}

void DesktopHost::startCard(Card card, double now) {
    const float seconds = card == Card::Video ? options_.videoSeconds : options_.interstitialSeconds;
    cardStarted_ = now;
    // A video that replaces an interstitial overwrites its times, so the old card's end can't
    // close the new one.
    cardEnds_ = now + seconds;
    overlay_->showCard(card);
    overlay_->setVideoProgress(static_cast<int>(std::ceil(seconds)), 0);
}

void DesktopHost::closeCard(bool watched) {
    const Card card = overlay_->card();
    overlay_->closeCard();
    if (card != Card::Video) return;
    if (watched) reply("returnFromUnity", "10");
    // The game waits for this flag to learn that the video is gone; after the reward, so that
    // it finds the reward already written when it looks.
    worker_.post([] { engine::Settings::instance().writeBool("isUnityPlaying", false); });
}

bool DesktopHost::handleTouch(int phase, engine::Vec2 point) {
    switch (phase) {
    case 0:
        // Decided once, when the touch begins: a card that opens or times out midway doesn't split
        // a touch between game and host.
        eatingTouch_ = overlay_->card() != Card::None;
        return eatingTouch_;
    case 1:
        return eatingTouch_;
    default:
        if (!eatingTouch_) return false;
        eatingTouch_ = false;
        // Only the release point counts, so a press that starts elsewhere on the screen and ends
        // in the box closes the card.
        if (overlay_->closeBoxContains(point)) closeCard(false);
        return true;
    }
}

void DesktopHost::reply(const std::string& name, const std::string& bundleId) {
    worker_.post([this, text = replyText(name, bundleId)] { options_.deliver(text); });
}

}  // namespace host
