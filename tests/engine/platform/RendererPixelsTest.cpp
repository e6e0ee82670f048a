// What reaches the screen: a scene drawn into a headless view, saved, and read back pixel by
// pixel. Every case runs on both back ends: the offscreen OpenGL renderer and the software one.
#include "PlatformTestSupport.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace platform_test;

namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
constexpr Rgb kGrey{100, 100, 100}, kBlack{0, 0, 0};

class RendererPixels : public PlatformTest, public ::testing::WithParamInterface<bool> {
protected:
    bool software() const { return GetParam(); }

    /// A current headless view of `pixels` with an empty running scene.
    Scene* openScene(Size pixels) {
        auto view = View::createHeadless(pixels, software());
        if (!view) return nullptr;
        if (software()) {
            EXPECT_EQ(view->driverName(), "software");
        }
        setCurrentView(std::move(view));
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        return scene;
    }

    /// A sprite of a picture file at `position` (centre), added to `parent`.
    static Sprite* addSprite(Node* parent, const std::string& png, Vec2 position, float scale = 1) {
        Sprite* sprite = Sprite::create(png);
        sprite->setPosition(position);
        sprite->setScale(scale);
        parent->addChild(sprite);
        return sprite;
    }

    /// A grey picture over the whole design area, drawn first.
    void addBackground(Node* parent) {
        Sprite* bg = Sprite::create(writeSolidPng(scratch.file("grey.png"), 8, 8, kGrey));
        bg->setAnchorPoint({0, 0});
        bg->setScale(960.0f / 4, 640.0f / 4);  // 8 pixels = 4 points
        parent->addChild(bg, -1);
    }

    /// Draws a frame and reads it back.
    std::unique_ptr<Picture> frame() {
        const std::string path = scratch.file("frame.png");
        drawFrame();
        EXPECT_TRUE(currentView()->renderer().savePng(path));
        return std::make_unique<Picture>(path);
    }

    std::string quadrants() {
        return writeQuadrantPng(scratch.file("quadrants.png"), 64, 64, kRed, kGreen, kBlue, kWhite);
    }
};

TEST_P(RendererPixels, DesignPointsMapToPixelsWithYUp) {
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    addSprite(scene, quadrants(), {100, 500});  // 64 pixels = 32 points, centred on (100, 500)

    auto shot = frame();
    ASSERT_TRUE(shot->loaded());
    ASSERT_EQ(shot->width(), 960);
    ASSERT_EQ(shot->height(), 640);
    // Design y 500 is 140 pixels from the top; the picture's top row stays on top.
    EXPECT_PRED2(closeTo, shot->at(92, 132), kRed);
    EXPECT_PRED2(closeTo, shot->at(108, 132), kGreen);
    EXPECT_PRED2(closeTo, shot->at(92, 148), kBlue);
    EXPECT_PRED2(closeTo, shot->at(108, 148), kWhite);
    EXPECT_PRED2(closeTo, shot->at(100, 500), kBlack);
}

TEST_P(RendererPixels, WideScreenStretchesTheDesignWithoutBars) {
    Scene* scene = openScene({1920, 1080});
    ASSERT_NE(scene, nullptr);
    addBackground(scene);
    addSprite(scene, quadrants(), {480, 320}, 4);  // 128 x 128 points around the centre

    auto shot = frame();
    ASSERT_EQ(shot->width(), 1920);
    ASSERT_EQ(shot->height(), 1080);
    for (auto [x, y] : {std::pair{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}}) {
        EXPECT_PRED2(closeTo, shot->at(x, y), kGrey) << "corner " << x << "," << y;
    }
    // x stretches by 2, y by 1.6875: the square becomes 256 x 216 pixels around (960, 540).
    EXPECT_PRED2(closeTo, shot->at(896, 486), kRed);
    EXPECT_PRED2(closeTo, shot->at(1024, 486), kGreen);
    EXPECT_PRED2(closeTo, shot->at(896, 594), kBlue);
    EXPECT_PRED2(closeTo, shot->at(1024, 594), kWhite);
    // The edges: right at 960 + 128, bottom at 540 + 108.
    EXPECT_PRED2(closeTo, shot->at(1083, 500), kGreen) << "inside only with the full x stretch";
    EXPECT_PRED2(closeTo, shot->at(1093, 500), kGrey);
    EXPECT_PRED2(closeTo, shot->at(1000, 644), kWhite);
    EXPECT_PRED2(closeTo, shot->at(1000, 652), kGrey);
}

struct BlendCase {
    const char* name;
    Color3B tint;
    std::uint8_t opacity;
    bool additive;
    Rgb expected;  // over the grey background
};

TEST_P(RendererPixels, TintOpacityAndAdditiveBlend) {
    // A picture of (200, 150, 100) over grey (100, 100, 100).
    const BlendCase cases[] = {
        {"plain", {255, 255, 255}, 255, false, {200, 150, 100}},
        {"tinted", {255, 128, 0}, 255, false, {200, 75, 0}},
        {"half opaque", {255, 255, 255}, 128, false, {150, 125, 100}},
        {"additive", {255, 255, 255}, 255, true, {255, 250, 200}},
        {"additive half opaque", {255, 255, 255}, 128, true, {200, 175, 150}},
        {"tinted additive", {0, 255, 255}, 255, true, {100, 250, 200}},
    };
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    addBackground(scene);
    const std::string png = writeSolidPng(scratch.file("warm.png"), 32, 32, {200, 150, 100});
    int column = 0;
    for (const BlendCase& c : cases) {
        Sprite* sprite = addSprite(scene, png, {float(80 + 120 * column++), 320});
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        sprite->setAdditive(c.additive);
    }

    auto shot = frame();
    column = 0;
    for (const BlendCase& c : cases) {
        EXPECT_PRED2(closeTo, shot->at(80 + 120 * column++, 320), c.expected) << c.name;
    }
}

// Pictures with no see-through pixel are drawn without blending at full opacity; that must not
// show anywhere: below full opacity they blend, and a picture with a single clear pixel, or a
// colour key, is never taken for opaque.
struct OpaqueCase {
    const char* name;
    std::string (*write)(const std::string& path);
    std::uint8_t opacity;
    std::uint8_t parentOpacity;
    Rgb centre;             // over the grey background
    Rgb corner;             // the picture's top-left pixel, clear in the see-through pictures
    SDL_BlendMode drawnAs;  // what the picture's texture was last drawn with
};

constexpr Rgb kWarm{200, 150, 100}, kWarmOverGrey{150, 125, 100};

// The same warm picture, 32 x 32 pixels, stored four ways. The opaque ones have one pixel a shade
// off, so that they are drawn as pictures, not as the plain colour a picture of one colour is.
std::string warmShadedPng(const std::string& path, int depth, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, depth, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 150, 100, 255));
    SDL_Rect shade{31, 31, 1, 1};
    SDL_FillRect(s, &shade, SDL_MapRGBA(s->format, 200, 150, 101, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}
std::string warmWithoutAlpha(const std::string& path) { return warmShadedPng(path, 24, SDL_PIXELFORMAT_RGB24); }
std::string warmFullAlpha(const std::string& path) { return warmShadedPng(path, 32, SDL_PIXELFORMAT_RGBA32); }
std::string warmOneClearCorner(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 150, 100, 255));
    SDL_Rect corner{0, 0, 8, 8};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 200, 150, 100, 0));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}
std::string warmKeyedCorner(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 8, SDL_PIXELFORMAT_INDEX8);
    // A clear palette entry is stored as the file's transparency, which reads back as a colour key.
    const SDL_Color colours[2] = {{200, 150, 100, 255}, {0, 255, 0, 0}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    SDL_FillRect(s, nullptr, 0);
    SDL_Rect corner{0, 0, 8, 8};
    SDL_FillRect(s, &corner, 1);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_P(RendererPixels, OpaquePicturesBlendBelowFullOpacityAndClearPixelsStayClear) {
    const OpaqueCase cases[] = {
        {"no alpha channel", warmWithoutAlpha, 255, 255, kWarm, kWarm, SDL_BLENDMODE_NONE},
        {"no alpha channel, half opaque", warmWithoutAlpha, 128, 255, kWarmOverGrey, kWarmOverGrey,
         SDL_BLENDMODE_BLEND},
        {"full alpha", warmFullAlpha, 255, 255, kWarm, kWarm, SDL_BLENDMODE_NONE},
        {"full alpha, half opaque", warmFullAlpha, 128, 255, kWarmOverGrey, kWarmOverGrey, SDL_BLENDMODE_BLEND},
        {"full alpha, parent half opaque", warmFullAlpha, 255, 128, kWarmOverGrey, kWarmOverGrey,
         SDL_BLENDMODE_BLEND},
        {"one clear corner", warmOneClearCorner, 255, 255, kWarm, kGrey, SDL_BLENDMODE_BLEND},
        {"colour-keyed corner", warmKeyedCorner, 255, 255, kWarm, kGrey, SDL_BLENDMODE_BLEND},
    };
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    addBackground(scene);
    std::vector<Sprite*> sprites;
    int column = 0;
    for (const OpaqueCase& c : cases) {
        // A file of its own per case: one texture each, so its blend mode is this case's.
        const std::string png = c.write(scratch.file("warm" + std::to_string(column) + ".png"));
        Node* parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        scene->addChild(parent);
        // 32 pixels = 16 points, scaled to 64 points; the top-left pixel spans 16 screen pixels.
        Sprite* sprite = addSprite(parent, png, {float(70 + 120 * column++), 320}, 4);
        sprite->setOpacity(c.opacity);
        sprites.push_back(sprite);
    }

    auto shot = frame();
    column = 0;
    for (const OpaqueCase& c : cases) {
        const int x = 70 + 120 * column;
        EXPECT_PRED2(closeTo, shot->at(x, 320), c.centre) << c.name;
        EXPECT_PRED2(closeTo, shot->at(x - 32 + 4, 320 - 32 + 4), c.corner) << c.name;
        SDL_BlendMode drawnAs = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(static_cast<SDL_Texture*>(sprites[column]->getTexture()->handle()), &drawnAs);
        EXPECT_EQ(drawnAs, c.drawnAs) << c.name;
        ++column;
    }
}

TEST_P(RendererPixels, OneOpaquePictureAtTwoOpacitiesInARowKeepsEachBlend) {
    // Drawn one after the other, the two would share a batch if only the picture counted.
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    addBackground(scene);
    const std::string png = warmFullAlpha(scratch.file("warm.png"));
    addSprite(scene, png, {300, 320}, 4);
    addSprite(scene, png, {600, 320}, 4)->setOpacity(128);
    addSprite(scene, png, {800, 320}, 4);

    auto shot = frame();
    EXPECT_PRED2(closeTo, shot->at(300, 320), kWarm);
    EXPECT_PRED2(closeTo, shot->at(600, 320), kWarmOverGrey);
    EXPECT_PRED2(closeTo, shot->at(800, 320), kWarm);
}

TEST_P(RendererPixels, GatheringTrianglesKeepsDrawOrder) {
    // Red, then green, then red again on top: the two reds share a texture but must not be drawn
    // together before the green.
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    const std::string red = writeSolidPng(scratch.file("red.png"), 16, 16, kRed);
    const std::string green = writeSolidPng(scratch.file("green.png"), 16, 16, kGreen);
    addSprite(scene, red, {480, 320}, 8);    // 64 points
    addSprite(scene, green, {480, 320}, 4);  // 32 points
    addSprite(scene, red, {480, 320}, 2);    // 16 points

    auto shot = frame();
    EXPECT_PRED2(closeTo, shot->at(480, 320), kRed);
    EXPECT_PRED2(closeTo, shot->at(480 + 12, 320), kGreen);
    EXPECT_PRED2(closeTo, shot->at(480 + 24, 320), kRed);
}

TEST_P(RendererPixels, PlainColourRectanglesBlend) {
    openScene({960, 640});
    Renderer& renderer = currentView()->renderer();
    renderer.beginFrame({0, 0, 0});
    renderer.fillRect(Rect(0, 0, 960, 640), {0, 0, 255}, 255);
    renderer.fillRect(Rect(0, 0, 480, 320), {255, 255, 255}, 128);  // bottom-left quarter
    renderer.endFrame();
    const std::string path = scratch.file("rects.png");
    ASSERT_TRUE(renderer.savePng(path));

    Picture shot(path);
    EXPECT_PRED2(closeTo, shot.at(100, 600), Rgb({128, 128, 255}));
    EXPECT_PRED2(closeTo, shot.at(700, 100), kBlue);
}

TEST_P(RendererPixels, PicturesOfAClosedViewAreSkippedNotTouched) {
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    const std::string red = writeSolidPng(scratch.file("red.png"), 16, 16, kRed);
    RefPtr<Sprite> kept(Sprite::create(red));
    ASSERT_NE(kept->getTexture(), nullptr);
    Director::instance().reset();
    destroyCurrentView();

    scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    kept->setPosition({200, 320});
    kept->setScale(4);
    scene->addChild(kept.get());
    addSprite(scene, red, {700, 320}, 4);  // loaded again by the new view

    drawFrame();
    auto shot = frame();
    EXPECT_PRED2(closeTo, shot->at(200, 320), kBlack);
    EXPECT_PRED2(closeTo, shot->at(700, 320), kRed);
    EXPECT_EQ(linesContaining("belongs to another view"), 1u) << "told once, not every frame";
}

// A picture full of detail, so that a pixel sampled from the wrong place shows.
std::string detailedPng(const std::string& path, int shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            row[x * 3] = Uint8(x * 4), row[x * 3 + 1] = Uint8(y * 5), row[x * 3 + 2] = Uint8(((x ^ y) * 8 + shade) & 255);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

std::string discPng(const std::string& path, bool markCorners);

/// How many of the sampled pixels of `a` and `b` differ by more than rounding.
int pixelsApart(const Picture& a, const Picture& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); y += 3) {
        for (int x = 0; x < a.width(); x += 3) apart += !closeTo(a.at(x, y), b.at(x, y));
    }
    return apart;
}

// A still background is put down from a copy after its second frame; what shows must not change:
// not when the copy is made, not while it is used, not when the picture moves on, and not when
// another picture takes the freed one's place.
TEST_P(RendererPixels, AStillBackgroundLooksTheSameFromItsCopy) {
    Scene* scene = openScene({1440, 960});  // 1.5 pixels a point: every pixel is filtered
    ASSERT_NE(scene, nullptr);
    Sprite* bg = addSprite(scene, detailedPng(scratch.file("detail.png"), 0), {480.3f, 300.2f}, 16);
    bg->setScaleY(13.7f);  // squeezed, as under a banner

    auto straight = frame();
    auto copyMade = frame();
    auto fromCopy = frame();
    EXPECT_EQ(pixelsApart(*straight, *copyMade), 0);
    EXPECT_EQ(pixelsApart(*straight, *fromCopy), 0);

    // Moved by a fraction of a pixel: drawn straight again, where it now is.
    bg->setPosition({481.1f, 300.2f});
    auto moved = frame();
    EXPECT_GT(pixelsApart(*fromCopy, *moved), 0);
    auto movedFromCopy = [&] { frame(); return frame(); }();
    EXPECT_EQ(pixelsApart(*moved, *movedFromCopy), 0);

    // Another picture in its place, perhaps at the freed texture's address.
    bg->removeFromParent();
    autoreleasePool::drain();
    TextureCache::instance().removeAll();
    Sprite* other = addSprite(scene, detailedPng(scratch.file("other.png"), 128), {481.1f, 300.2f}, 16);
    other->setScaleY(13.7f);
    auto replaced = frame();
    EXPECT_GT(pixelsApart(*movedFromCopy, *replaced), 0);
    auto replacedFromCopy = [&] { frame(); return frame(); }();
    EXPECT_EQ(pixelsApart(*replaced, *replacedFromCopy), 0);
}

// A frame that begins as the last one did puts that beginning down from a copy and draws only
// the rest: what shows must be what drawing it all gives, when a picture on top moves, comes
// back, and when something in the beginning changes.
TEST_P(RendererPixels, AFrameThatBeginsAsTheLastOneLooksAsDrawnWhole) {
    Scene* scene = openScene({1440, 960});
    ASSERT_NE(scene, nullptr);
    Sprite* bg = addSprite(scene, detailedPng(scratch.file("detail.png"), 0), {480.3f, 320.2f}, 16);
    bg->setScaleY(13.7f);
    const std::string disc = discPng(scratch.file("disc.png"), false);
    Sprite* still = addSprite(scene, disc, {300.4f, 330.1f}, 2.3f);
    Sprite* moving = addSprite(scene, disc, {600, 300}, 1.7f);

    auto atFirst = frame();
    moving->setPosition({640.5f, 280.25f});
    auto movedOnce = frame();
    moving->setPosition({600, 300});
    auto back = frame();  // the background and the still disc from the copy made the frame before
    EXPECT_GT(pixelsApart(*atFirst, *movedOnce), 0);
    EXPECT_EQ(pixelsApart(*atFirst, *back), 0);

    // The beginning changes: a new tint on the still disc.
    still->setColor({255, 120, 120});
    auto tinted = frame();
    auto tintedAgain = frame();
    auto tintedFromCopy = frame();
    EXPECT_GT(pixelsApart(*back, *tinted), 0);
    EXPECT_EQ(pixelsApart(*tinted, *tintedAgain), 0);
    EXPECT_EQ(pixelsApart(*tinted, *tintedFromCopy), 0);
    still->setColor({255, 255, 255});
    auto untinted = frame();
    EXPECT_EQ(pixelsApart(*atFirst, *untinted), 0);
}

// A black veil (a picture of one colour, or a plain rectangle) over what is drawn before it is
// folded into their colours where it covers every pixel of them that shows. What shows must be
// what drawing the veil gives: every colour under it at the veil's share, see-through pictures
// too, and an added picture's sum where it saturates; beside a veil that covers only part of the
// screen, the pictures as they are; and under an opaque black band drawn over the veil's edge,
// black.
struct VeilCase {
    const char* name;
    Rect veil;             // in design points
    bool bandOnTop;        // a black band over the top 60 points, drawn after the veil
    bool added;            // a picture added to what is under it, saturating
};

TEST_P(RendererPixels, ABlackVeilDimsWhatIsUnderItAsDrawingItWould) {
    const VeilCase cases[] = {
        {"over the whole screen", Rect(-20, -20, 1000, 680), false, false},
        {"over an added picture", Rect(-20, -20, 1000, 680), false, true},
        {"over the bottom half", Rect(-20, -20, 1000, 340), false, false},
        {"under a band at the top", Rect(-20, -20, 1000, 600), true, false},
    };
    const std::string black = writeSolidPng(scratch.file("black.png"), 8, 8, kBlack);
    const std::string warm = writeSolidPng(scratch.file("warm.png"), 32, 32, {200, 150, 100});
    const std::string disc = discPng(scratch.file("disc.png"), false);
    constexpr int kVeilOpacity = 170;
    for (const VeilCase& c : cases) {
        Scene* scene = openScene({960, 640});
        ASSERT_NE(scene, nullptr);
        addBackground(scene);
        // Each picture reaches across the bottom half's veil edge (design y 320).
        addSprite(scene, warm, {200, 330}, 3);
        Sprite* added = addSprite(scene, warm, {480, 310}, 3);
        added->setAdditive(c.added);
        Sprite* seeThrough = addSprite(scene, disc, {760, 320}, 2);
        seeThrough->setOpacity(150);
        addSprite(scene, warm, {480, 610}, 2);  // spills into the band
        Sprite* veil = Sprite::create(black);
        veil->setAnchorPoint({0, 0});
        veil->setPosition({c.veil.minX(), c.veil.minY()});
        veil->setScale(c.veil.size.width / 4, c.veil.size.height / 4);  // 8 pixels = 4 points
        scene->addChild(veil, 5);
        if (c.bandOnTop) {
            Sprite* band = Sprite::create(black);
            band->setAnchorPoint({0, 0});
            band->setPosition({0, 580});
            band->setScale(240, 20);
            scene->addChild(band, 6);
        }
        veil->setVisible(false);
        auto unveiled = frame();
        veil->setVisible(true);
        veil->setOpacity(kVeilOpacity);
        auto veiled = frame();

        int wrong = 0;
        for (int y = 1; y < 640; y += 7) {
            for (int x = 1; x < 960; x += 7) {
                const Rgb before = unveiled->at(x, y);
                const float designY = 640 - (y + 0.5f);
                const bool underBand = c.bandOnTop && designY >= 580;
                const bool underVeil = designY >= c.veil.minY() && designY < c.veil.maxY();
                auto dim = [](int v) { return int(std::lround(v * (255 - kVeilOpacity) / 255.0)); };
                const Rgb wanted = underBand ? kBlack : underVeil ? Rgb{dim(before.r), dim(before.g), dim(before.b)} : before;
                // A row on the veil's very edge may go either way.
                if (std::abs(designY - c.veil.maxY()) < 1 || std::abs(designY - 580) < 1) continue;
                wrong += !closeTo(veiled->at(x, y), wanted);
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
        Director::instance().reset();
        autoreleasePool::drain();
        destroyCurrentView();
        TextureCache::instance().removeAll();
    }
}

// A picture of a disc on clear margins; `markCorners` adds a barely visible dot in each corner,
// so that its ink reaches the whole rectangle and it is drawn as a plain quad.
std::string discPng(const std::string& path, bool markCorners) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 200, 90, 0));
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
        for (int x = 0; x < s->w; ++x) {
            const float d = std::hypot(x + 0.5f - 48, y + 0.5f - 32);
            if (d < 26) row[x] = SDL_MapRGBA(s->format, Uint8(x * 2), Uint8(255 - y * 3), 90, Uint8(d < 24 ? 255 : 120));
        }
        if (markCorners && (y == 0 || y == s->h - 1)) row[0] = row[s->w - 1] = SDL_MapRGBA(s->format, 0, 0, 0, 1);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A picture with clear margins is drawn over its ink only: turned, scaled and flipped over
// detail, it must look as it does drawn as a whole quad.
TEST_P(RendererPixels, APictureDrawnOverItsInkLooksAsDrawnWhole) {
    const std::string clearMargins = discPng(scratch.file("disc.png"), false);
    const std::string markedCorners = discPng(scratch.file("marked.png"), true);
    std::unique_ptr<Picture> shots[2];
    for (int i = 0; i < 2; ++i) {
        Scene* scene = openScene({1440, 960});
        ASSERT_NE(scene, nullptr);
        Sprite* bg = addSprite(scene, detailedPng(scratch.file("detail.png"), 0), {480, 320}, 16);
        bg->setScaleY(13.4f);
        for (int k = 0; k < 3; ++k) {
            Sprite* disc = addSprite(scene, i == 0 ? clearMargins : markedCorners, {200.0f + 280 * k, 330}, 1.37f + k);
            disc->setRotation(30.0f * k - 17);
            disc->setFlippedX(k == 1);
            disc->setOpacity(k == 2 ? 160 : 255);
        }
        shots[i] = frame();
        Director::instance().reset();
        autoreleasePool::drain();
        destroyCurrentView();
        TextureCache::instance().removeAll();
    }
    EXPECT_EQ(pixelsApart(*shots[0], *shots[1]), 0);
}

// A light disc with a smoothed edge and no ink line, its clear pixels black as picture files
// keep them.
std::string lightDiscPng(const std::string& path, Rgb light) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
        for (int x = 0; x < s->w; ++x) {
            const float cover = std::clamp(24.5f - std::hypot(x + 0.5f - 32, y + 0.5f - 32), 0.0f, 1.0f);
            if (cover > 0) row[x] = SDL_MapRGBA(s->format, Uint8(light.r), Uint8(light.g), Uint8(light.b), Uint8(cover * 255));
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Scaled over the same light colour, such a disc must not show: filtering its soft edge with the
// clear pixels beside it drew a dark ring round it (the skin over a shut eye, say).
TEST_P(RendererPixels, ALightPictureOverTheSameLightShowsNoRingAtItsEdge) {
    constexpr Rgb kSkin{250, 224, 204};
    Scene* scene = openScene({960, 640});
    ASSERT_NE(scene, nullptr);
    Sprite* bg = Sprite::create(writeSolidPng(scratch.file("skin.png"), 8, 8, kSkin));
    bg->setAnchorPoint({0, 0});
    bg->setScale(960.0f / 4, 640.0f / 4);
    scene->addChild(bg, -1);
    const std::string disc = lightDiscPng(scratch.file("light-disc.png"), kSkin);
    const float scales[] = {0.8f, 1.37f, 2.6f};
    for (int k = 0; k < 3; ++k) addSprite(scene, disc, {160.3f + 300 * k, 320.6f}, scales[k]);

    auto shot = frame();
    int worst = 0;
    for (int y = 200; y < 440; ++y)
        for (int x = 0; x < 960; ++x) {
            const Rgb c = shot->at(x, y);
            worst = std::max({worst, std::abs(c.r - kSkin.r), std::abs(c.g - kSkin.g), std::abs(c.b - kSkin.b)});
        }
    EXPECT_LE(worst, 3);
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, RendererPixels, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });

}  // namespace
