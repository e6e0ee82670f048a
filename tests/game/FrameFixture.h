#pragma once
// Two small activities built in code for the frame's own tests, one of each form, with what the
// frame works on and nothing of a real scene: a root holding a grid of 2 categories x 2 pages x
// 2 slots with its two arrows, two category buttons, two targets inside a scaled body, the three
// buttons, the emitters and the snapshot frame. The frame's pieces are opened up for the tests.
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace gametest {

// Where the fixture puts things (root space = layer space; the root sits at the origin).
inline constexpr engine::Vec2 kFixtureGridAt{300, 100};            // the grid's bottom left
inline const std::vector<engine::Vec2> kFixtureSlots{{50, 50}, {150, 50}};  // in the grid
inline constexpr engine::Vec2 kFixtureForwardAt{260, 70};          // in the grid
inline constexpr engine::Vec2 kFixtureBackwardAt{260, 20};         // in the grid
inline constexpr engine::Vec2 kFixtureButtonsAt[2] = {{60, 500}, {60, 380}};
inline constexpr engine::Vec2 kFixtureBodyAt{500, 100};            // scale 0.5
inline constexpr engine::Vec2 kFixtureTargetsAt[2] = {{400, 600}, {400, 200}};  // in the body
inline constexpr engine::Vec2 kFixtureHomeAt{50, 42};
inline constexpr engine::Vec2 kFixtureNextAt{50, 110};
inline constexpr engine::Vec2 kFixtureCameraAt{127, 42};

/// Item pictures of the fixture ("fixture/<category>/<index>.png"; no such files).
inline std::string fixturePicture(int category, int index) {
    return "fixture/" + std::to_string(category) + "/" + std::to_string(index) + ".png";
}

/// Builds the shared content on `scene` (whose frame pieces are public through using-declarations).
template <class Scene>
void buildFixtureContent(Scene& scene) {
    scene.root = engine::Node::create();
    scene.root->setContentSize({960, 640});
    scene.addChild(scene.root, 0);

    engine::Node* grid = engine::Node::create();
    grid->setContentSize({300, 100});
    grid->setPosition(kFixtureGridAt);
    grid->setVisible(false);
    scene.root->addChild(grid);
    engine::Node* forward = engine::Node::create();
    engine::Node* backward = engine::Node::create();
    for (auto [arrow, at] : {std::pair{forward, kFixtureForwardAt}, std::pair{backward, kFixtureBackwardAt}}) {
        arrow->setContentSize({40, 40});
        arrow->setAnchorPoint({0.5f, 0.5f});
        arrow->setPosition(at);
        grid->addChild(arrow);
    }
    scene.setGridNodes(grid, forward, backward);
    scene.categoryCount = 2;
    scene.pageCount = 2;
    scene.slotsPerPage = 2;
    scene.makeThumbnails(kFixtureSlots, fixturePicture, 3);
    // The pictures do not exist: give the thumbnails a size so they can be hit.
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 2; ++s) scene.thumbnail(c, p, s)->setContentSize({80, 80});

    for (engine::Vec2 at : kFixtureButtonsAt) {
        engine::Node* button = engine::Node::create();
        button->setContentSize({80, 80});
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(at);
        scene.root->addChild(button);
        scene.categoryButtons_.push_back(button);
    }

    engine::Node* body = engine::Node::create();
    body->setPosition(kFixtureBodyAt);
    body->setScale(0.5f);
    scene.root->addChild(body);
    for (int i = 0; i < 2; ++i) {
        scene.target[i] = engine::Sprite::create();
        scene.target[i]->setContentSize({50, 50});
        scene.target[i]->setPosition(kFixtureTargetsAt[i]);
        scene.target[i]->setVisible(false);
        body->addChild(scene.target[i]);
    }

    scene.makeStandardButtons();
    scene.makeEmitters("particles/tinyExp2.plist");
    scene.flightStyle_ = {.startScale = 0.15f, .endScale = 0.35f, .seconds = 0.7f, .trail = scene.itemTrail_.get()};
    scene.snapshot_.setUp(&scene);
    scene.snapshot_.hides(scene.homeButton_.get());
    scene.snapshot_.hides(scene.cameraButton_.get());
    scene.snapshot_.hides(scene.nextButton_.get());
    scene.snapshot_.hides([&scene](bool shown) { shown ? scene.showSoundBtn() : scene.hideSoundBtn(); });
}

/// The pieces both fixtures open up.
#define MOONVALE_FIXTURE_OPENS(Form)                                                               \
    using Form::setGridNodes;                                                                      \
    using Form::makeThumbnails;                                                                    \
    using Form::openCategory;                                                                      \
    using Form::turnPageForward;                                                                   \
    using Form::turnPageBack;                                                                      \
    using Form::forwardArrowHit;                                                                   \
    using Form::backwardArrowHit;                                                                  \
    using Form::pickThumbnail;                                                                     \
    using Form::PickWhen;                                                                          \
    using Form::categoryButtonAt;                                                                  \
    using Form::categoryButtons_;                                                                  \
    using Form::makeStandardButtons;                                                               \
    using Form::makeEmitters;                                                                      \
    using Form::place;                                                                             \
    using Form::placeEmitter;                                                                      \
    using Form::flightStyle_;                                                                      \
    using Form::snapshot_;                                                                         \
    using Form::homeButton_;                                                                       \
    using Form::nextButton_;                                                                       \
    using Form::cameraButton_;                                                                     \
    using Form::itemTrail_;                                                                        \
    using Form::takePhoto;                                                                         \
    using Form::saveTapped;                                                                        \
    using Form::closeTapped;                                                                       \
    using Form::leaveFor;                                                                          \
    using Form::plainLeaving

/// The plain form.
class PlainFixture : public MiniGameScene {
public:
    static engine::Scene* createScene() { return framework::createScene<PlainFixture>(); }
    MOONVALE_FIXTURE_OPENS(MiniGameScene);

    engine::Node* root = nullptr;
    engine::Sprite* target[2] = {};
    std::vector<minigame::ItemFlight> landings;
    std::vector<engine::Vec2> landedAt;  // where each flying copy stood on screen when it landed
    int touchesSeen = 0;
    /// The registry row it leaves from.
    framework::SceneId playsAs = framework::SceneId::DressUp;

protected:
    PlainFixture() = default;
    bool init() {
        if (!buildFrame()) return false;
        buildFixtureContent(*this);
        return true;
    }
    friend struct framework::LayerFactory;
    framework::SceneId sceneId() const override { return playsAs; }

    void onEnter() override {
        MiniGameScene::onEnter();
        place(homeButton_.get(), kFixtureHomeAt, 1);
        place(nextButton_.get(), kFixtureNextAt, 1);
        place(cameraButton_.get(), kFixtureCameraAt, 1);
        placeEmitter(touchSparkle_.get(), {480, 320});
        placeEmitter(itemTrail_.get(), {480, 320});
    }
    bool onTouchBegan(engine::Touch&) override {
        ++touchesSeen;
        return true;
    }
    void itemLanded(const minigame::ItemFlight& flight) override {
        landings.push_back(flight);
        landedAt.push_back(convertToWorldSpace(flight.flying->getPosition()));
        putItemOn(flight);
    }
};

/// The physics form: its buttons come from `LoadButton`, with a sound button.
class PhysicsFixture : public PhysicsMiniGameScene {
public:
    static engine::Scene* createScene() { return minigame::createPhysicsScene<PhysicsFixture>(); }
    MOONVALE_FIXTURE_OPENS(PhysicsMiniGameScene);
    using PhysicsMiniGameScene::onContactBegin;
    using PhysicsMiniGameScene::onContactPreSolve;

    engine::Node* root = nullptr;
    engine::Sprite* target[2] = {};
    engine::PhysicsWorld* builtWith = nullptr;
    bool buttonsLoaded = false;
    /// The registry row it leaves from.
    framework::SceneId playsAs = framework::SceneId::DressUp;

protected:
    PhysicsFixture() = default;
    bool init(engine::PhysicsWorld* world) {
        builtWith = world;
        if (!buildFrame(world)) return false;
        buildFixtureContent(*this);
        LoadButton();
        return true;
    }
    friend struct framework::LayerFactory;
    framework::SceneId sceneId() const override { return playsAs; }

    void LoadButton() override {
        place(cameraButton_.get(), kFixtureCameraAt, 1);
        place(nextButton_.get(), kFixtureNextAt, 1);
        place(homeButton_.get(), kFixtureHomeAt, 1);
        addSoundButton(310, 565, this);
        placeEmitter(touchSparkle_.get(), {480, 320});
        placeEmitter(itemTrail_.get(), {480, 320});
        buttonsLoaded = true;
        loadInterAd(this, nullptr);
    }
};

#undef MOONVALE_FIXTURE_OPENS

/// Draws a frame so that the pending capture is taken, then finishes it as the platform would:
/// with a picture of `pixels` written to its path when `ok`, with nothing written otherwise.
inline void finishCapture(bool ok, engine::Size pixels = {1920, 1280}) {
    struct Blank : engine::Renderer {
        void beginFrame(engine::Color3B) override {}
        void drawTriangles(engine::Texture*, const engine::Vertex*, int, const int*, int, engine::Blend) override {}
        void fillRect(const engine::Rect&, engine::Color3B, std::uint8_t) override {}
        void endFrame() override {}
        bool savePng(const std::string&) override { return false; }
    } blank;
    auto& director = engine::Director::instance();
    director.draw(blank);
    director.finishCaptures([&](const std::string& path) {
        if (!ok) return false;
        // The tests' textures read only the size from the header.
        auto be32 = [](std::uint32_t v) {
            return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                               static_cast<char>(v)};
        };
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << std::string("\x89PNG\r\n\x1a\n", 8) << be32(13) << "IHDR"
            << be32(static_cast<std::uint32_t>(pixels.width)) << be32(static_cast<std::uint32_t>(pixels.height))
            << std::string(9, '\0');
        return static_cast<bool>(out);
    });
}

}  // namespace gametest
