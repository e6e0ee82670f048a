#pragma once
// The names on the wire between the game and its host, spelled once.
namespace messages {

// ----- sent by the game -----
/// Load a banner; the host answers "returnFromBanner" with its height.
constexpr const char* loadAdMobBanner = "loadAdMobBanner";
constexpr const char* showAd = "showAd";
constexpr const char* hideAd = "hideAd";
constexpr const char* loadAdMobInterstitial = "loadAdMobInterstitial";
constexpr const char* requestAdMobInterstitial = "requestAdMobInterstitial";
constexpr const char* loadAdMobInterstitialPro = "loadAdMobInterstitialPro";
/// Play a rewarded video; the host answers "returnFromUnity" "10" when it was watched to the end.
constexpr const char* callUnityAd10 = "callUnityAd10";
/// Copy the last capture "GalleryImageName.png" of the writable folder to the gallery.
constexpr const char* savePhoto = "savePhoto";

// ----- replies of the host -----
constexpr const char* returnFromBanner = "returnFromBanner";
constexpr const char* returnFromUnity = "returnFromUnity";

// ----- members of a message -----
constexpr const char* nameMember = "calling_method_name";
constexpr const char* paramsMember = "calling_method_params";
constexpr const char* bundleId = "bundleid";
/// The "bundleid" the game puts on its ad requests.
constexpr const char* adMobBundle = "loadADMob";

}  // namespace messages
