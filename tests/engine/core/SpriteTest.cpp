/*
 * Checks what sprites and progress bars hand to the renderer and how textures are shared between
 * sprites. A helper collects the draw order of a tree and draws it into a recording renderer,
 * whose batches the tests then read for corners, colours and blend. The remaining tests cover
 * pictures that cannot be loaded and the texture cache, where loads are counted. Sizes in points
 * are half the pixel sizes here.
 */
#include "CoreTestSupport.h"

#include <engine/Sprite.h>

namespace {

using coretest::CoreTest;
using coretest::RecordingRenderer;
using engine::Sprite;

using SpriteDraw = CoreTest;

// Runs a whole frame's collecting and drawing for one tree and returns the recorder by value, so
// the batches can be read afterwards. A plain node adds no batch; only nodes with something to
// show do.
RecordingRenderer drawOnce(engine::Node* root) {
    RecordingRenderer r;
    r.beginFrame({});
    std::vector<std::pair<engine::Node*, engine::DrawState>> order;
    engine::Node::collectDrawOrder(root, order);
    for (auto& [n, s] : order) n->draw(r, s);
    return r;
}

TEST_F(SpriteDraw, QuadCoversThePictureWithTintAndOpacity) {
    engine::Node* root = engine::Node::create();
    root->setOpacity(128);
    Sprite* s = Sprite::create("/pics/a.png");  // 64 x 32 pixels: 32 x 16 points
    s->setPosition(100, 100);
    s->setColor({255, 0, 128});
    root->addChild(s);
    RecordingRenderer r = drawOnce(root);
    ASSERT_EQ(r.batches.size(), 1u);
    const auto& b = r.batches[0];
    EXPECT_EQ(b.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(b.vertices.size(), 4u);
    // Each row is x, y, u, v, going round from the lower left corner. The picture is 32 x 16
    // points about (100, 100), so x runs from 84 to 116 and y from 92 to 108. v is 1 at the bottom
    // because the picture's rows count down from the top.
    const float corners[4][4] = {{84, 92, 0, 1}, {116, 92, 1, 1}, {116, 108, 1, 0}, {84, 108, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(b.vertices[i].x, corners[i][0]);
        EXPECT_FLOAT_EQ(b.vertices[i].y, corners[i][1]);
        EXPECT_EQ(b.vertices[i].u, corners[i][2]);
        EXPECT_EQ(b.vertices[i].v, corners[i][3]);
        EXPECT_EQ(b.vertices[i].r, 255);
        EXPECT_EQ(b.vertices[i].g, 0);
        EXPECT_EQ(b.vertices[i].b, 128);
        EXPECT_EQ(b.vertices[i].a, 128);
    }
    EXPECT_EQ(b.blend, engine::Blend::Alpha);

    s->setFlippedX(true);
    s->setAdditive(true);
    r = drawOnce(root);
    // The lower left corner now reads the picture's right edge, so its u is 1 where it was 0.
    EXPECT_EQ(r.batches[0].vertices[0].u, 1);
    EXPECT_EQ(r.batches[0].blend, engine::Blend::Additive);
}

// Nothing fully see-through is handed to the renderer, whether its own opacity or a parent's is 0,
// in either blend; a sliver of opacity is still drawn.
TEST_F(SpriteDraw, FullySeeThroughPicturesAreNotDrawn) {
    // In the last row the product is 128 * 2 / 255, about 1, which is still enough to be drawn.
    struct Case { std::uint8_t parent, own; bool additive; bool drawn; } cases[] = {
        {255, 0, false, false}, {0, 255, false, false}, {255, 0, true, false},
        {255, 1, false, true},  {128, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.parent) << " " << int(c.own) << " " << c.additive);
        engine::Node* root = engine::Node::create();
        root->setOpacity(c.parent);
        Sprite* s = Sprite::create("/pics/a.png");
        s->setOpacity(c.own);
        s->setAdditive(c.additive);
        root->addChild(s);
        engine::ProgressBar* bar = engine::ProgressBar::create("/pics/b.png");
        // At 50 percent the bar has a visible part, so only its opacity can keep it from being
        // drawn.
        bar->setPercent(50);
        bar->setOpacity(c.own);
        root->addChild(bar);
        // The sprite and the bar give one batch each, so both must appear or both must be missing.
        EXPECT_EQ(drawOnce(root).batches.size(), c.drawn ? 2u : 0u);
    }
}

// The bar is cut, not squeezed: at 25 percent its right edge is at 20 * 0.25 = 5 and u ends at
// 0.25 as well. Values are held between 0 and 100, so 150 draws the full 20 points and -5 draws
// nothing.
TEST_F(SpriteDraw, ProgressBarShowsItsLeftPart) {
    engine::ProgressBar* bar = engine::ProgressBar::create("/pics/b.png");  // 20 x 20 points
    bar->setAnchorPoint({0, 0});
    struct Case { float percent; float right, u1; bool drawn; } cases[] = {
        {50, 10, 0.5f, true}, {150, 20, 1, true}, {-5, 0, 0, false}, {25, 5, 0.25f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setPercent(c.percent);
        RecordingRenderer r = drawOnce(bar);
        ASSERT_EQ(r.batches.size(), c.drawn ? 1u : 0u);
        // Without a batch there are no vertices to read.
        if (!c.drawn) continue;
        EXPECT_FLOAT_EQ(r.batches[0].vertices[1].x, c.right);
        EXPECT_FLOAT_EQ(r.batches[0].vertices[1].u, c.u1);
    }
    EXPECT_EQ(bar->getPercent(), 25);
}

TEST_F(SpriteDraw, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    Sprite* s = Sprite::create("nowhere/ghost.png");
    EXPECT_EQ(s->getContentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(s->imageName(), "nowhere/ghost.png");
    EXPECT_EQ(drawOnce(s).batches.size(), 0u);
    // Asking again for the same missing picture must not log a second time.
    Sprite::create("nowhere/ghost.png");
    int lines = 0;
    for (const auto& l : logs) lines += l.find("ghost.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Sprite::create("/pics/unloadable.png")->getTexture(), nullptr);
    EXPECT_TRUE(logged("/pics/unloadable.png"));
}

TEST_F(SpriteDraw, CacheLoadsOncePerPathAndLetsGoOnlyOfItsOwnReferences) {
    auto& cache = engine::TextureCache::instance();
    Sprite* a = Sprite::create("/pics/a.png");
    Sprite* again = Sprite::create("/pics/a.png");
    EXPECT_EQ(a->getTexture(), again->getTexture());
    EXPECT_EQ(pictures.loads, 1);
    EXPECT_EQ(cache.size(), 1u);
    // Holds only a, so the next frame frees the other sprite while this one keeps its texture.
    engine::RefPtr<Sprite> keep(a);
    frames(1);
    // The cache gives up its own reference only. The sprite still holds the texture, so its sizes
    // can be read below.
    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
    ASSERT_NE(keep->getTexture(), nullptr);
    EXPECT_EQ(keep->getTexture()->pixelWidth(), 64);
    EXPECT_EQ(keep->getTexture()->sizeInPoints(), (engine::Size{32, 16}));
    Sprite::create("/pics/a.png");
    // The cache was emptied, so the same path is loaded a second time although the old texture is
    // still in use.
    EXPECT_EQ(pictures.loads, 2);
}

}  // namespace
