#pragma once
// The names level selection finds in its assets, spelled as the files have them
// ("dinningTable"), shared by the board's sources.
namespace selection {

// ----- layouts and their nodes -----
constexpr const char* boardLayout = "selection.csb";
constexpr const char* girlLayout = "selectionGirl.csb";
constexpr const char* boyLayout = "selectionBoy.csb";
constexpr const char* popupLayout = "popup.csb";
constexpr const char* girl = "girl";
constexpr const char* boy = "boy";
constexpr const char* popup = "popup";
/// "level1" ... "level6": the prefix of the activity cards.
constexpr const char* level = "level";
/// Lies over the cards at the origin; "level6" is hit-tested in its space.
constexpr const char* bg = "bg";
constexpr const char* lock = "bg/lock";
constexpr const char* dinningTable = "bg/dinningTable";
constexpr const char* circle = "circle";
constexpr const char* handP = "handP";

// ----- timeline animations -----
constexpr const char* characterCome = "characterCome";
constexpr const char* characterBack = "characterBack";
constexpr const char* boardAnim = "boardAnim";
constexpr const char* speaking = "speaking";
constexpr const char* boy0 = "boy0";
constexpr const char* boy0Back = "boy0Back";
constexpr const char* girl0 = "girl0";
constexpr const char* girl0Back = "girl0Back";
constexpr const char* boy1 = "boy1";
constexpr const char* boy1Back = "boy1Back";

// ----- pictures, particles and sounds -----
constexpr const char* homePicture = "home.png";
constexpr const char* tapParticles = "particles/tinyExp.plist";
/// "Dinner/0.png" ... "Dinner/21.png".
constexpr const char* dinnerFrames = "Dinner/";
constexpr int dinnerFrameCount = 22;
constexpr const char* music = "bg.mp3";
constexpr const char* boyAsks = "sounds/orlo/popups/0.mp3";
constexpr const char* girlAnswers = "sounds/orlo/popups/1.mp3";
constexpr const char* boyTellsWhere = "sounds/orlo/popups/2.mp3";
constexpr const char* buttonSound = "sounds/selection.mp3";

/// The schedule that watches for the rewarded video.
constexpr const char* unlockCheckKey = "collectDataKey";

}  // namespace selection
