#pragma once
// What the desktop host shows over the game, drawn above every scene: the banner strip at the top,
// and one card at a time (an interstitial, or a rewarded video with its countdown and progress).
// Pure looks: the desktop host decides what is shown and when. Everything is drawn with plain
// rectangles in the game's pastel palette, so it needs no pictures of its own.
#include <engine/Node.h>

#include <functional>

namespace host {

enum class Card { None, Interstitial, Video };

class HostOverlay : public engine::Node {
public:
    static HostOverlay* create();

    /// The strip at the top, `heightPixels` screen pixels tall whatever the window's size.
    void showBanner(int heightPixels);
    void hideBanner() { bannerShown_ = false; }
    bool bannerShown() const { return bannerShown_; }
    /// The strip's height in design points at the current frame size.
    float bannerHeight() const;

    void showCard(Card card);
    void closeCard() { card_ = Card::None; }
    Card card() const { return card_; }
    /// The video card's countdown (whole seconds) and how far the video has played, 0 to 1.
    void setVideoProgress(int secondsLeft, float played);
    int secondsLeft() const { return secondsLeft_; }

    /// The close box of the card that is up, in design points (an empty box when none is up).
    engine::Rect closeBox() const;
    bool closeBoxContains(engine::Vec2 point) const;

    /// Runs `tick(dt)` every frame while the overlay is installed.
    void setTicker(std::function<void(float)> tick);

    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    const char* typeName() const override { return "hostoverlay"; }

private:
    HostOverlay() = default;
    template <class T, class... A> friend T* engine::makeAutoreleased(A&&...);
    engine::Rect cardBox() const;
    void drawBanner(engine::Renderer& r) const;
    void drawInterstitial(engine::Renderer& r) const;
    void drawVideo(engine::Renderer& r) const;

    bool bannerShown_ = false;
    int bannerPixels_ = 0;
    Card card_ = Card::None;
    int secondsLeft_ = 0;
    float played_ = 0;
};

}  // namespace host
