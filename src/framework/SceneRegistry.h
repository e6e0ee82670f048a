#pragma once
// Where every scene is reached from: one table of what each scene is called, how it is made and
// where its ways out lead. Scenes ask it rather than include one another, so adding an activity is
// one row of the game's table (GameScenes.cpp), and "not built yet" is answered here alone: a row
// without a factory.
#include <engine/Scene.h>

#include <vector>

namespace framework {

enum class SceneId {
    None,
    Policy,
    Splash,
    MainMenu,
    Selection,
    // The activities, in the order the game chains them.
    DressUp,
    MakeUp,
    NailSalon,
    DinnerDate,
    Shopping,
    DanceStage,
    // The popup that ends the evening: its owner builds it, nobody switches to it.
    LevelEnd,
};

/// The ways out of a scene.
enum class Way {
    /// Forward: an activity's next button, the hand-overs of the first-run scene and the splash,
    /// the main menu's play, the level-end popup's replay; level selection's leads to its first
    /// card.
    Next,
    Home,
};

struct SceneEntry {
    SceneId id;
    /// As a log line names it: "the make-up scene".
    const char* name;
    /// A new scene, or nullptr when its set-up fails; no factory while the scene is not built yet.
    engine::Scene* (*make)();
    SceneId next;
    SceneId home;
};

class SceneRegistry {
public:
    explicit SceneRegistry(std::vector<SceneEntry> entries);

    /// The game's own table.
    static const SceneRegistry& game();
    /// The table the scenes ask: the game's, unless a test put in its own.
    static const SceneRegistry& current();
    /// Puts `registry` (not owned) in place of the game's table; nullptr brings the game's back.
    static void use(const SceneRegistry* registry);

    /// "a scene not in the table" for an id without a row.
    const char* nameOf(SceneId id) const;
    /// Whether `id` can be made, without making it.
    bool exists(SceneId id) const;
    /// Where `way` leads from `from`; SceneId::None where it leads nowhere.
    SceneId follow(SceneId from, Way way) const;
    /// The activity behind board card `level` (1 = the chain's first ... 6): level selection's
    /// next, then each one's next in turn; SceneId::None past the end of the chain.
    SceneId activity(int level) const;
    /// A new scene for `id`; nullptr when it is not built yet or its set-up failed.
    engine::Scene* make(SceneId id) const;
    /// Every row, in the table's order.
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    const SceneEntry* find(SceneId id) const;

    std::vector<SceneEntry> entries_;
};

}  // namespace framework
