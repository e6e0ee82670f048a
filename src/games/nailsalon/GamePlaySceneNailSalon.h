#pragma once
// The nail-salon activity. The girl's hand lies on the salon table with five bare nails. Five
// category buttons open the item grid: a nail style flies onto the style card and restyles every
// nail; a nail colour puts a brush under the finger, and each nail takes the colour only as the
// brush is rubbed over it; a sticker, a ring or a bracelet follows the finger until it meets its
// place. There is no goal: the player decorates as long as they like, takes a photo, and leaves
// with next (the dinner date) or home.
//
// The scene's own story is in GamePlaySceneNailSalon.cpp (its nodes, its entry, the order of its
// touch tests, the photo and leaving); what a pick does, and the flight of a style, in
// NailSalonPicks.cpp; the brush and the drags, in NailSalonDrags.cpp.
#include "framework/minigame/CarriedThing.h"
#include "framework/minigame/PhysicsMiniGameScene.h"
#include "framework/minigame/Rub.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneNailSalon : public PhysicsMiniGameScene {
public:
    static engine::Scene* createScene();

    static constexpr int kCategories = 5;
    static constexpr int kPages = 4;
    static constexpr int kSlots = 3;
    static constexpr int kNails = 5;
    static constexpr int kRingPlaces = 3;
    enum Category { NailStyle = 0, NailColour = 1, Sticker = 2, Ring = 3, Bracelet = 4 };

    /// Waiting: the first 5 s after the entry, when only home and next answer. Decorating: the
    /// categories and the camera answer. Painted: every nail is done, and the colours no longer
    /// open for the rest of the visit.
    enum class Phase { Waiting, Decorating, Painted };
    /// What the finger holds.
    enum class Held { Nothing, Brush, Sticker, Ring, Bracelet };

    /// What the scene knows that its nodes do not show as such (tests and benches read it).
    struct View {
        Phase phase;
        Held held;
        /// Running indices of the style last applied and of each nail's colour.
        int nailStyle;
        std::array<int, kNails> fingerColour;
        /// The rub steps each nail has had since its colour was put on (its opacity shows them).
        std::array<int, kNails> paintSteps;
    };
    View view() const;

    void onEnterTransitionDidFinish() override;

    /// The picture nail `nail` (0 = finger 1) wears in style `style` and colour `colour` (running
    /// indices from 0).
    static std::string nailPicture(int style, int nail, int colour);
    /// Category `category`'s folder ("NailSalon/Appleditem<category + 1>/").
    static std::string folderOf(int category);

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* layoutTimeline() const { return rootTimeline_; }
    engine::Sprite* nail(int i) const { return nails_[i]; }
    engine::Sprite* ringPlace(int j) const { return ringPlaces_[j]; }
    engine::Sprite* styleCard() const { return styleCard_; }
    engine::Sprite* stickerPlace() const { return stickerPlace_; }
    engine::Sprite* braceletPlace() const { return braceletPlace_; }
    engine::Sprite* brush() const { return brushImage_; }
    engine::Sprite* stickerImage() const { return stickerImage_; }
    engine::Sprite* ringImage() const { return ringImage_; }
    engine::Sprite* braceletImage() const { return braceletImage_; }

protected:
    GamePlaySceneNailSalon() = default;
    bool init(engine::PhysicsWorld* world);
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::NailSalon; }
    void LoadButton() override;
    void gridFun() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    // ----- the scene (GamePlaySceneNailSalon.cpp) -----
    void loadLayout();
    void findNodes();
    void makeThumbnails();
    bool cameraEnabled() const override;
    bool categoryAnswers(int category) const;
    void openSalonCategory(int category);
    void goHome();
    void goToDinnerDate();

    // ----- the picks and the style's flight (NailSalonPicks.cpp) -----
    void pickItem(int category, engine::Vec2 scenePoint);
    void itemLanded(const minigame::ItemFlight& flight) override;

    // ----- the brush and the accessories (NailSalonDrags.cpp) -----
    void setUpCarriedThings();
    void setUpPainting();
    void paintDone(int nail);
    void endPainting();
    void putEverythingAway();
    void showRingHints(bool shown);

    Phase phase_ = Phase::Waiting;
    int selectedItem_ = 0;
    int nailStyle_ = 0;
    std::array<int, kNails> fingerColour_{};
    // A nail whose painting is done no longer shows its hint under the brush.
    std::array<bool, kNails> nailDone_{};
    minigame::Rub paint_;
    minigame::CarriedThing brush_, sticker_, ring_, bracelet_;

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* buttonBar_ = nullptr;
    std::array<engine::Sprite*, kNails> nails_{};
    std::array<engine::Node*, kNails> nailHints_{};
    std::array<engine::Sprite*, kRingPlaces> ringPlaces_{};
    std::array<engine::Node*, kRingPlaces> ringHints_{};
    engine::Sprite* styleCard_ = nullptr;
    engine::Sprite* stickerPlace_ = nullptr;
    engine::Sprite* braceletPlace_ = nullptr;
    engine::Node* stickerHint_ = nullptr;
    engine::Node* braceletHint_ = nullptr;
    engine::Sprite* brushImage_ = nullptr;
    engine::Sprite* stickerImage_ = nullptr;
    engine::Sprite* ringImage_ = nullptr;
    engine::Sprite* braceletImage_ = nullptr;
};
