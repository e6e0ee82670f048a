// Pictures handed out before their pixels arrive: the pixels are taken in before a scene that
// uses them enters or any frame is drawn, once each, and a picture nobody holds any more is
// dropped without being taken in.
#include "CoreTestSupport.h"

#include <engine/Ref.h>
#include <engine/Sprite.h>

#include <set>

namespace {

using coretest::CoreTest;
using coretest::JournalNode;
using coretest::RecordingRenderer;
using engine::RefPtr;
using engine::Sprite;
using engine::Texture;
using engine::TextureCache;

// The loader's uploads and the scene's nodes write to one journal, so a single list shows whether
// pixels came before a node entered. A texture from this loader starts as loading, with its size
// and path known, and is finished once its upload callback has run and returned a handle.
class PicturesStillDecoding : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Every picture is known at once; its pixels come when the upload is run.
        TextureCache::instance().setLoader([this](const std::string& full) -> Texture* {
            return Texture::createLoading(
                8, 8, full,
                [this, full]() -> void* {
                    journal.push_back("upload " + full);
                    return &handleStandIn;
                },
                [this, full] { return stillDecoding.count(full) == 0; }, {});
        });
    }
    // Counts whole journal entries: 0 means the pixels are still waiting, and 2 would betray a
    // second upload.
    std::size_t uploadsOf(const std::string& path) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "upload " + path));
    }
    int handleStandIn = 0;
    // A path in this set answers that it is not decoded yet. While the set is empty every picture
    // is ready to be taken in, though it still counts as loading until its upload runs.
    std::set<std::string> stillDecoding;
};

TEST_F(PicturesStillDecoding, EverySwitchTakesThePicturesInBeforeTheSceneEnters) {
    struct Case {
        const char* name;
        void (*switchTo)(engine::Scene*);
    };
    const Case cases[] = {
        {"run", [](engine::Scene* s) { engine::Director::instance().runWithScene(s); }},
        {"replace", [](engine::Scene* s) { engine::Director::instance().replaceScene(s); }},
        {"fade", [](engine::Scene* s) { engine::Director::instance().replaceSceneWithFade(s, 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // All cases use one path. A texture kept from the case before would already be taken in,
        // and the isLoading check below would fail.
        TextureCache::instance().removeAll();
        runScene();
        engine::Scene* next = engine::Scene::create();
        Sprite* sprite = Sprite::create("/pics/a.png");
        next->addChild(sprite);
        next->addChild(JournalNode::create(journal, "next"));
        ASSERT_TRUE(sprite->getTexture()->isLoading());
        // 8 pixels give 4 units: the content size is half the pixel size here.
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, 4) << "the size is known before the pixels";

        c.switchTo(next);
        ASSERT_FALSE(journal.empty());
        // The upload being the very first entry puts it ahead of "next.enter", whichever way the
        // scene was switched.
        EXPECT_EQ(journal.front(), "upload /pics/a.png");
        EXPECT_NE(std::find(journal.begin(), journal.end(), "next.enter"), journal.end());
        EXPECT_FALSE(sprite->getTexture()->isLoading());
        EXPECT_EQ(sprite->getTexture()->handle(), &handleStandIn);
        director().reset();
    }
}

TEST_F(PicturesStillDecoding, APictureAskedForMidGameIsTakenInOnceBeforeItIsDrawn) {
    engine::Scene* scene = runScene();
    Sprite* first = Sprite::create("/pics/b.png");
    Sprite* second = Sprite::create("/pics/b.png");  // the cache's one texture
    scene->addChild(first);
    scene->addChild(second);
    EXPECT_EQ(uploadsOf("/pics/b.png"), 0u);

    RecordingRenderer r;
    // The first frame takes the picture in; the second is drawn to show that it is not taken in
    // again.
    director().draw(r);
    director().draw(r);
    EXPECT_EQ(uploadsOf("/pics/b.png"), 1u);
    ASSERT_EQ(r.batches.size(), 2u);
    for (const auto& batch : r.batches) EXPECT_EQ(batch.texture, first->getTexture());
    EXPECT_EQ(first->getTexture()->handle(), &handleStandIn);
}

TEST_F(PicturesStillDecoding, TheDecodedAreTakenInFirstAndTheOthersInTheOrderAskedFor) {
    // The pictures are asked for as a, b, c with only b decoded, so b goes first and then a and c
    // in their own order. finishLoading does not leave the undecoded ones behind.
    stillDecoding = {"/pics/a.png", "/pics/c.png"};
    for (const char* path : {"/pics/a.png", "/pics/b.png", "/pics/c.png"}) TextureCache::instance().get(path);

    TextureCache::instance().finishLoading();
    EXPECT_EQ(journal, (std::vector<std::string>{"upload /pics/b.png", "upload /pics/a.png", "upload /pics/c.png"}));
}

TEST_F(PicturesStillDecoding, EmptyingTheCacheTakesInHeldPicturesAndDropsTheRest) {
    // This reference keeps a alive past the drain below, while c is left with no owner but the
    // cache.
    RefPtr<Texture> held(TextureCache::instance().get("/pics/a.png"));
    TextureCache::instance().get("/pics/c.png");
    engine::autoreleasePool::drain();  // nobody holds c now

    TextureCache::instance().removeAll();
    EXPECT_EQ(uploadsOf("/pics/a.png"), 1u);
    EXPECT_EQ(uploadsOf("/pics/c.png"), 0u) << "dropped untaken";
    EXPECT_FALSE(held->isLoading());
    EXPECT_EQ(TextureCache::instance().size(), 0u);

    // The held texture was finished on its way out of the cache, so a later finishLoading has
    // nothing more to run for it.
    TextureCache::instance().finishLoading();
    EXPECT_EQ(uploadsOf("/pics/a.png"), 1u) << "taken in once";
}

}  // namespace
