// The game's table of scenes. An activity that lands gives its row a factory; one still to come
// has none, and every button that leads to it says so and stays.
#include "framework/SceneRegistry.h"

#include "frontend/GamePlaySceneSelection.h"
#include "frontend/MainMenu.h"
#include "frontend/Policy.h"
#include "frontend/Splash.h"
#include "games/dancestage/GamePlaySceneStage.h"
#include "games/dinnerdate/GamePlaySceneEating.h"
#include "games/dressup/GamePlaySceneDressUp.h"
#include "games/nailsalon/GamePlaySceneNailSalon.h"
#include "games/shopping/GamePlaySceneShopping.h"
#include "games/makeup/GamePlaySceneMakeUp.h"

namespace framework {

// The table is built on the first call and kept for the rest of the run, so every caller gets a
// reference to the same rows.
const SceneRegistry& SceneRegistry::game() {
    using S = SceneId;
    // Values are matched by position, so each row must keep the order of the heading. Following
    // next from Policy passes through Splash, MainMenu, Selection, DressUp, MakeUp, NailSalon,
    // DinnerDate, Shopping and DanceStage, where None ends the chain. LevelEnd is no row's next
    // and the one row with a null factory, so a factory must be checked before it is called. A new
    // activity joins the chain only when the row before it names it as next.
    static const SceneRegistry table({
        // id            name                       factory                                next            home
        {S::Policy,      "the first-run scene",     Policy::createScene,                   S::Splash,      S::None},
        {S::Splash,      "the splash",              Splash::createScene,                   S::MainMenu,    S::None},
        {S::MainMenu,    "the main menu",           MainMenu::createScene,                 S::Selection,   S::None},
        {S::Selection,   "level selection",         GamePlaySceneSelection::createScene,   S::DressUp,     S::MainMenu},
        {S::DressUp,     "the dress-up scene",      GamePlaySceneDressUp::createScene,     S::MakeUp,      S::Selection},
        {S::MakeUp,      "the make-up scene",       GamePlaySceneMakeUp::createScene,      S::NailSalon,   S::Selection},
        {S::NailSalon,   "the nail-salon scene",    GamePlaySceneNailSalon::createScene,   S::DinnerDate,  S::Selection},
        {S::DinnerDate,  "the dinner-date scene",   GamePlaySceneEating::createScene,      S::Shopping,    S::Selection},
        {S::Shopping,    "the shopping scene",      GamePlaySceneShopping::createScene,    S::DanceStage,  S::Selection},
        {S::DanceStage,  "the dance stage",         GamePlaySceneStage::createScene,       S::None,        S::Selection},
        {S::LevelEnd,    "the level-end popup",     nullptr,                               S::DanceStage,  S::Selection},
    });
    return table;
}

}  // namespace framework
