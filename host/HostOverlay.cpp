/*
 * Draws the host's banner and cards from filled rectangles, in design points with y growing
 * upwards. The show, close and progress calls only store state; `draw` reads it each frame and
 * lays everything out again from the current design size. `cardBox` and `closeBox` hold the shared
 * geometry, so the cross on screen and the area that takes a tap cannot drift apart.
 */
#include "HostOverlay.h"

#include "SevenSegment.h"

#include <engine/Director.h>
#include <engine/Renderer.h>

#include <algorithm>
#include <cmath>

using engine::Color3B;
using engine::Rect;
using engine::Renderer;

namespace host {
namespace {

// The game's palette, so the host's cards look like part of the same world.
constexpr Color3B kPlum{0x5b, 0x3a, 0x5e};
constexpr Color3B kPink{0xff, 0x8f, 0xb1};
constexpr Color3B kLavender{0xc9, 0xa7, 0xff};
constexpr Color3B kMint{0x9b, 0xe7, 0xc4};
constexpr Color3B kPeach{0xff, 0xd3, 0xa5};
constexpr Color3B kSky{0xa7, 0xd8, 0xff};
constexpr Color3B kWhite{0xff, 0xff, 0xff};
constexpr Color3B kBlack{0, 0, 0};

// Design points, so the box keeps its proportion to the card at any window size.
constexpr float kCloseSize = 40;
constexpr float kCloseInset = 14;

engine::Size designSize() { return engine::Director::instance().getDesignSize(); }

// The four bars lie inside the box, so a border never widens the area a panel covers. They overlap
// at the corners, which doesn't show because they are opaque.
void outline(Renderer& r, const Rect& box, float t, Color3B c) {
    r.fillRect({box.minX(), box.minY(), box.size.width, t}, c, 255);
    r.fillRect({box.minX(), box.maxY() - t, box.size.width, t}, c, 255);
    r.fillRect({box.minX(), box.minY(), t, box.size.height}, c, 255);
    r.fillRect({box.maxX() - t, box.minY(), t, box.size.height}, c, 255);
}

void panel(Renderer& r, const Rect& box, Color3B fill, float border) {
    r.fillRect(box, fill, 255);
    outline(r, box, border, kPlum);
}

// Takes the margin off both sides: a box 100 wide with `dx` 30 leaves 40. Nothing stops the size
// from going negative, so keep the margins under half of the box.
Rect inset(const Rect& box, float dx, float dy) {
    return {box.minX() + dx, box.minY() + dy, box.size.width - 2 * dx, box.size.height - 2 * dy};
}

// A cross of small squares along both diagonals: no rotation needed.
void drawCross(Renderer& r, const Rect& box, Color3B c) {
    constexpr int kSteps = 7;
    // For the 40-point close box the dots are 6.4 wide, the margin is 8 and the span 17.6. The
    // last dot therefore ends at 8 + 17.6 + 6.4 = 32, leaving the same margin of 8 on the far
    // side.
    const float dot = box.size.width * 0.16f, margin = box.size.width * 0.2f;
    const float span = box.size.width - 2 * margin - dot;
    for (int i = 0; i < kSteps; ++i) {
        const float f = span * static_cast<float>(i) / (kSteps - 1);
        r.fillRect({box.minX() + margin + f, box.minY() + margin + f, dot, dot}, c, 255);
        r.fillRect({box.minX() + margin + f, box.maxY() - margin - dot - f, dot, dot}, c, 255);
    }
}

// A right-pointing "play" triangle as a stack of narrowing bars.
void drawPlayMark(Renderer& r, engine::Vec2 centre, float size, Color3B c) {
    constexpr int kBars = 24;
    const float bar = size / kBars;
    for (int i = 0; i < kBars; ++i) {
        // Measured from each bar's middle: 0.5/12 for the two central bars, which are the longest,
        // and 11.5/12 for the outermost, which nearly vanish. The bars share a left edge, so only
        // the right side narrows to a point.
        const float fromMiddle = std::abs((i + 0.5f) - kBars * 0.5f) / (kBars * 0.5f);
        const float width = size * 0.9f * (1 - fromMiddle);
        // The extra half point makes neighbouring bars overlap and hides seams between them.
        r.fillRect({centre.x - size * 0.35f, centre.y - size * 0.5f + i * bar, width, bar + 0.5f},
                   c, 255);
    }
}

}  // namespace

HostOverlay* HostOverlay::create() { return engine::makeAutoreleased<HostOverlay>(); }

void HostOverlay::showBanner(int heightPixels) {
    bannerShown_ = true;
    bannerPixels_ = std::max(heightPixels, 1);
}

float HostOverlay::bannerHeight() const {
    // Converted on each call because the scale changes with the window: 60 pixels at a scale of
    // 1.5 are 40 points. A scale of zero gives no height instead of a division by zero.
    const float scale = engine::Director::instance().getScaleY();
    return scale > 0 ? static_cast<float>(bannerPixels_) / scale : 0;
}

void HostOverlay::showCard(Card card) {
    card_ = card;
    played_ = 0;
}

void HostOverlay::setVideoProgress(int secondsLeft, float played) {
    // The countdown is later cast to unsigned for the digits, where a negative value would turn
    // into a huge number.
    secondsLeft_ = std::max(secondsLeft, 0);
    played_ = std::clamp(played, 0.0f, 1.0f);
}

void HostOverlay::setTicker(std::function<void(float)> tick) {
    // An interval of 0 asks for a call every frame.
    schedule(tick, 0, "host.tick");
}

// The video fills the design area, while an interstitial is centred: on 960 by 640 it is 614.4 by
// 460.8, starting at (172.8, 89.6).
Rect HostOverlay::cardBox() const {
    const engine::Size s = designSize();
    if (card_ == Card::Video) return {0, 0, s.width, s.height};
    const float w = s.width * 0.64f, h = s.height * 0.72f;
    return {(s.width - w) * 0.5f, (s.height - h) * 0.5f, w, h};
}

Rect HostOverlay::closeBox() const {
    if (card_ == Card::None) return {};
    const Rect card = cardBox();
    // Measured back from the card's top right corner; on a full 960 by 640 card the box starts at
    // (906, 586).
    return {card.maxX() - kCloseInset - kCloseSize, card.maxY() - kCloseInset - kCloseSize,
            kCloseSize, kCloseSize};
}

bool HostOverlay::closeBoxContains(engine::Vec2 point) const {
    return card_ != Card::None && closeBox().containsPoint(point);
}

void HostOverlay::draw(Renderer& renderer, const engine::DrawState&) {
    // The banner sits under a card, as a phone's banner stays under a full-screen ad.
    if (bannerShown_) drawBanner(renderer);
    if (card_ == Card::Interstitial) drawInterstitial(renderer);
    if (card_ == Card::Video) drawVideo(renderer);
}

void HostOverlay::drawBanner(Renderer& r) const {
    const engine::Size s = designSize();
    // Nearly every measure below is a share of this height, so the strip's contents shrink and
    // grow with it.
    const float h = bannerHeight();
    const Rect strip{0, s.height - h, s.width, h};
    r.fillRect(strip, kSky, 255);
    // The dark line runs along the strip's lower edge, where it meets the game, and is never
    // thicker than the strip.
    r.fillRect({0, strip.minY(), s.width, std::min(3.0f, h)}, kPlum, 255);

    const float logo = h * 0.62f;
    const Rect logoBox{h * 0.25f, strip.minY() + (h - logo) * 0.5f, logo, logo};
    panel(r, logoBox, kPink, 2);
    r.fillRect(inset(logoBox, logo * 0.3f, logo * 0.3f), kWhite, 255);

    const float textX = logoBox.maxX() + h * 0.3f, bar = std::max(h * 0.13f, 2.0f);
    r.fillRect({textX, strip.minY() + h * 0.58f, s.width * 0.34f, bar}, kPlum, 200);
    r.fillRect({textX, strip.minY() + h * 0.30f, s.width * 0.22f, bar}, kLavender, 255);

    const Rect button{s.width - s.width * 0.2f - h * 0.25f, strip.minY() + h * 0.22f,
                      s.width * 0.2f, h * 0.56f};
    panel(r, button, kMint, 2);
    r.fillRect(inset(button, button.size.width * 0.3f, button.size.height * 0.38f), kPlum, 255);
}

void HostOverlay::drawInterstitial(Renderer& r) const {
    const engine::Size s = designSize();
    // About 55 percent black: the game stays visible around the card but looks inactive.
    r.fillRect({0, 0, s.width, s.height}, kBlack, 140);
    const Rect card = cardBox();
    panel(r, card, kPeach, 5);

    const Rect picture{card.minX() + 24, card.minY() + card.size.height * 0.36f,
                       card.size.width - 48, card.size.height * 0.5f};
    panel(r, picture, kSky, 3);
    const float sun = picture.size.height * 0.26f;
    r.fillRect({picture.maxX() - sun * 1.8f, picture.maxY() - sun * 1.5f, sun, sun}, kPink, 255);
    for (int i = 0; i < 4; ++i) {  // hills as steps
        // Each step is a tenth of the picture narrower than the one below, from 55 down to 25
        // percent. The offset of 3 keeps them off the picture's border.
        const float w = picture.size.width * (0.55f - 0.1f * i);
        r.fillRect({picture.minX() + 3, picture.minY() + 3 + i * picture.size.height * 0.08f, w,
                    picture.size.height * 0.08f},
                   kMint, 255);
    }

    r.fillRect({card.minX() + 40, card.minY() + card.size.height * 0.25f,
                card.size.width * 0.55f, 12},
               kPlum, 210);
    const Rect button{card.midX() - card.size.width * 0.18f, card.minY() + 22,
                      card.size.width * 0.36f, card.size.height * 0.12f};
    panel(r, button, kMint, 3);
    drawPlayMark(r, {button.midX(), button.midY()}, button.size.height * 0.6f, kPlum);

    const Rect close = closeBox();
    panel(r, close, kPlum, 2);
    drawCross(r, close, kWhite);
}

void HostOverlay::drawVideo(Renderer& r) const {
    const engine::Size s = designSize();
    r.fillRect({0, 0, s.width, s.height}, kLavender, 255);

    const Rect screen{s.width * 0.1f, s.height * 0.2f, s.width * 0.8f, s.height * 0.62f};
    panel(r, screen, kSky, 5);
    // A few pastel bands that slide with the video, so a still frame still shows it plays.
    for (int i = 0; i < 5; ++i) {
        // Wraps each band back to the left once it passes the end: band 4 at half time is at 0.92
        // + 0.4 = 1.32, so 0.32.
        const float slide = std::fmod(i * 0.23f + played_ * 0.8f, 1.0f);
        // The 90 is the band's width of 80 plus the border of 5 on both sides, so even a slide
        // near 1 stays inside the frame.
        const float x = screen.minX() + 5 + (screen.size.width - 90) * slide;
        r.fillRect({x, screen.minY() + 5, 80, screen.size.height - 10}, i % 2 ? kWhite : kMint, 90);
    }
    drawPlayMark(r, {screen.midX(), screen.midY()}, screen.size.height * 0.34f, kPink);

    const Rect track{screen.minX(), s.height * 0.08f, screen.size.width, 16};
    panel(r, track, kWhite, 3);
    r.fillRect(inset({track.minX(), track.minY(), track.size.width * played_, track.size.height},
                     3, 3),
               kPink, 255);

    const float digitHeight = 44;
    const unsigned seconds = static_cast<unsigned>(secondsLeft_);
    const float digitsWidth = sevenSegmentWidth(seconds, digitHeight);
    // The minimum width equals the height, 44 + 28 = 72, so narrow digits still get a square
    // badge.
    const Rect badge{24, s.height - 24 - (digitHeight + 28), std::max(digitsWidth + 28, 72.0f),
                     digitHeight + 28};
    panel(r, badge, kPlum, 3);
    // Centred by the digits' own width, since the badge may be wider than they need.
    drawSevenSegment(r, seconds, {badge.midX() - digitsWidth * 0.5f, badge.minY() + 14},
                     digitHeight, kPeach);

    const Rect close = closeBox();
    panel(r, close, kPlum, 2);
    drawCross(r, close, kWhite);
}

}  // namespace host
