#pragma once
// Every key the game keeps in the settings store. State that outlives a scene lives only there and
// is read where it is needed, so the names are spelled once, here (spellings as the store has
// always had them: "laodingImages", "rulesMetaResponce").
namespace keys {

// ----- touch, sound and per-run flags -----
/// bool, default true: the touch gate of the scene touch handlers.
constexpr const char* touchState = "touchState";
/// bool, default false: the player's sound switch (background music only).
constexpr const char* soundState = "soundState";
/// bool, default false: written at launch, changes nothing.
constexpr const char* effectState = "effectState";
/// bool, default false: level selection's once-per-run flag.
constexpr const char* justOnce = "justOnce";
/// bool, default false: written at launch, not read.
constexpr const char* firstStart = "firstStart";
/// bool, default true: cleared by the main menu's play button, not acted on.
constexpr const char* firstLoad = "firstLoad";
/// bool, default false: read by the main-menu panel's back key.
constexpr const char* isOnMain = "isOnMain";
/// int, default 0: written by the main menu, not read.
constexpr const char* HandPointerPosition = "HandPointerPosition";
/// int, default 0: written by the dress-up and make-up scenes, not read.
constexpr const char* handOnScene = "handOnScene";
/// int, default 0: written by the level-end popup, not read.
constexpr const char* cLevel = "cLevel";

// ----- banner and interstitial advertising -----
/// bool, default false: the host has reported a banner height; scenes squeeze under it.
constexpr const char* scaleY = "scaleY";
/// int, default 0: the banner height in screen pixels.
constexpr const char* adData = "adData";
/// bool, default false: scenes may request a banner (from the main menu on).
constexpr const char* bannerAllowed = "bannerAllowed";
/// bool, default false: written at launch, not read.
constexpr const char* isAdLoaded = "isAdLoaded";
/// bool, default false: the main menu's privacy popup is open.
constexpr const char* isAdShowing = "isAdShowing";

// ----- rewarded video -----
/// bool, default false: the host has a rewarded video ready.
constexpr const char* unityAdLoaded = "unityAdLoaded";
/// bool, default false: the reward that unlocks the dance stage; never written false.
constexpr const char* video10Viewed = "video10Viewed";
constexpr const char* video11Viewed = "video11Viewed";
constexpr const char* video12Viewed = "video12Viewed";
constexpr const char* video13Viewed = "video13Viewed";
constexpr const char* video20Viewed = "video20Viewed";
constexpr const char* video21Viewed = "video21Viewed";
constexpr const char* video22Viewed = "video22Viewed";
constexpr const char* video23Viewed = "video23Viewed";
constexpr const char* video30Viewed = "video30Viewed";
constexpr const char* video31Viewed = "video31Viewed";
constexpr const char* video32Viewed = "video32Viewed";
constexpr const char* video33Viewed = "video33Viewed";
/// bool, default false: a rewarded video is on screen; only the host clears it.
constexpr const char* isUnityPlaying = "isUnityPlaying";

/// The "video<n>Viewed" key of a rewarded-video reply, or nullptr when n names no video.
constexpr const char* videoViewed(int n) {
    switch (n) {
        case 10: return video10Viewed;
        case 11: return video11Viewed;
        case 12: return video12Viewed;
        case 13: return video13Viewed;
        case 20: return video20Viewed;
        case 21: return video21Viewed;
        case 22: return video22Viewed;
        case 23: return video23Viewed;
        case 30: return video30Viewed;
        case 31: return video31Viewed;
        case 32: return video32Viewed;
        case 33: return video33Viewed;
        default: return nullptr;
    }
}

// ----- promotion and exit panels (launch values keep that content dormant) -----
/// int, launch value 2.
constexpr const char* useCase = "useCase";
/// int, launch value 5.
constexpr const char* load = "load";
/// int, launch value 1.
constexpr const char* show = "show";
/// text, launch value "NULL": no promotion request is made while it is "NULL".
constexpr const char* rulesMetaResponce = "rulesMetaResponce";
/// text, launch value "NULL".
constexpr const char* rulesExitMetaResponce = "rulesExitMetaResponce";
/// text, launch value "NULL".
constexpr const char* adImagePath = "adImagePath";
constexpr const char* exitImagePath = "exitImagePath";
constexpr const char* newImagePath = "newImagePath";
/// bool, launch value false: hides the promotion card.
constexpr const char* downloadAdImageComplete = "downloadAdImageComplete";
/// bool, launch value false: hides the new-apps badge.
constexpr const char* downloadThumbImageComplete = "downloadThumbImageComplete";
/// bool, launch value false: the default exit dialog.
constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";
/// bool, launch value true: not read.
constexpr const char* laodingImages = "laodingImages";
/// bool, default false: never written by the game.
constexpr const char* isOnLoading = "isOnLoading";

/// The text the promotion keys hold while no promotion data has come.
constexpr const char* noPromotion = "NULL";

// ----- her look through the night -----
/// text, default "" (the default look): what the player last chose for her and for him in
/// dress-up, make-up and the nail salon, one JSON object (framework/look/LookText.h); written as
/// each choice takes effect, read by the scenes that show her. Kept across launches.
constexpr const char* look = "look";

}  // namespace keys
