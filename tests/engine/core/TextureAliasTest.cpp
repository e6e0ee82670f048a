// The texture cache's aliases: a name that stands for another picture hands out that picture
// until the alias goes, sprites take it when their picture is set again, and only the picture
// asked for stays loaded.
#include "CoreTestSupport.h"

#include <engine/Ref.h>
#include <engine/Sprite.h>

namespace {

using coretest::CoreTest;
using engine::RefPtr;
using engine::Sprite;
using engine::TextureCache;

using TextureAliases = CoreTest;

TEST_F(TextureAliases, ANameHandsOutItsReplacementUntilTheAliasIsCleared) {
    auto& cache = TextureCache::instance();
    cache.setAlias("/pics/a.png", "/pics/b.png");
    RefPtr<Sprite> sprite(Sprite::create("/pics/a.png"));
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->path(), "/pics/b.png");
    EXPECT_EQ(sprite->imageName(), "/pics/a.png") << "the sprite keeps the name it was given";
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{20, 20})) << "measured as the replacement";
    EXPECT_EQ(cache.get("/pics/b.png"), sprite->getTexture()) << "one picture for both names";
    EXPECT_EQ(cache.get("/pics/c.png")->path(), "/pics/c.png") << "other names are their own";
    EXPECT_EQ(cache.aliases().at("/pics/a.png"), "/pics/b.png");

    cache.clearAlias("/pics/a.png");
    EXPECT_EQ(cache.get("/pics/a.png")->path(), "/pics/a.png");
    // Two names are aliased so that clearAliases has more than one entry to drop. c.png gave its
    // own picture earlier, so getting it back at the end shows that its alias went too.
    cache.setAlias("/pics/a.png", "/pics/b.png");
    cache.setAlias("/pics/c.png", "/pics/b.png");
    cache.clearAliases();
    EXPECT_TRUE(cache.aliases().empty());
    EXPECT_EQ(cache.get("/pics/c.png")->path(), "/pics/c.png");
}

// The load count tells a kept picture from a fresh one: 1 for a.png at creation, 2 once b.png is
// wanted, 3 when a.png has to be read again.
TEST_F(TextureAliases, ASpriteTakesTheReplacementWhenItsPictureIsSetAgainAndTheOwnPictureGoes) {
    auto& cache = TextureCache::instance();
    RefPtr<Sprite> sprite(Sprite::create("/pics/a.png"));
    engine::autoreleasePool::drain();
    ASSERT_EQ(pictures.loads, 1);
    // Only the difference is checked below, whatever else the cache may hold.
    const std::size_t cached = cache.size();

    cache.setAlias("/pics/a.png", "/pics/b.png");
    EXPECT_EQ(cache.size(), cached - 1) << "the cache lets go of the picture no longer wanted";
    EXPECT_EQ(sprite->getTexture()->path(), "/pics/a.png") << "what a sprite holds stays until it is set again";

    // imageName() still gives a.png, so setting it again sends that name through the alias.
    sprite->setTexture(sprite->imageName());
    EXPECT_EQ(sprite->getTexture()->path(), "/pics/b.png");
    EXPECT_EQ(pictures.loads, 2);

    cache.clearAlias("/pics/a.png");
    sprite->setTexture(sprite->imageName());
    EXPECT_EQ(sprite->getTexture()->path(), "/pics/a.png");
    EXPECT_EQ(pictures.loads, 3) << "loaded afresh: the cache had let it go";
}

TEST_F(TextureAliases, AliasesOutliveEmptyingTheCacheAndTakeOneStepOnly) {
    auto& cache = TextureCache::instance();
    cache.setAlias("/pics/a.png", "/pics/b.png");
    cache.setAlias("/pics/b.png", "/pics/c.png");
    // Emptying comes after both aliases are set, so the lookups below must find them still there.
    // Of the chain a, b, c one step is taken: a.png gives b.png's own picture, while asking for
    // b.png gives c.png.
    cache.removeAll();
    EXPECT_EQ(cache.get("/pics/a.png")->path(), "/pics/b.png") << "an alias of the replacement is not followed";
    EXPECT_EQ(cache.get("/pics/b.png")->path(), "/pics/c.png");
}

TEST_F(TextureAliases, AMissingReplacementIsReportedByItsOwnName) {
    auto& cache = TextureCache::instance();
    // The sprite is still created, with a null texture and zero size; the picture of the original
    // name does not step in.
    cache.setAlias("/pics/a.png", "/pics/none.png");
    RefPtr<Sprite> sprite(Sprite::create("/pics/a.png"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{}));
    // This check can fail with nothing logged, and front() must not be called on an empty vector.
    EXPECT_TRUE(logged("missing file \"/pics/none.png\"")) << (logs.empty() ? "" : logs.front());
}

}  // namespace
