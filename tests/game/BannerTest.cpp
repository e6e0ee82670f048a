// Fitting scenes under the banner, banner requests and interstitial requests.
#include "Harness.h"
#include "TestLayers.h"

#include <engine/Settings.h>

#include <optional>

namespace gametest {
namespace {

// Checks which requests the layers send to the platform and how a scene is squeezed to leave room
// for a banner. Stored settings and the screen height go in first, then a layer call runs, and the
// messages at the port, the layer's scale and anchor and the log are compared. A known banner
// leads to a show message and a fit, while a banner that is not known leads to a request or to
// nothing. The messages are compared as whole JSON strings, so a change in key order or spacing
// fails too.
const std::string kBannerRequest =
    R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})";
const std::string kShowAd = R"({"calling_method_name":"showAd"})";
// Neither coordinate is 0, so a move of the anchor to the origin cannot go unnoticed.
constexpr engine::Vec2 kUntouchedAnchor{0.3f, 0.7f};

struct BannerCase {
    const char* name;
    std::optional<bool> bannerKnown;    // "scaleY"; none: never written
    std::optional<bool> bannerAllowed;  // "bannerAllowed"
    int bannerHeight;                   // "adData"
    float screenHeight;
    std::vector<std::string> messages;
    float scaleY;
    bool anchoredAtOrigin;
    // True where the height is refused, which must leave exactly one log line. In the other cases
    // the log must stay empty.
    bool saysWhy = false;
};

class SetSceneScale : public GameTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(SetSceneScale, SqueezesOnlyUnderAKnownBannerThatFits) {
    const BannerCase& c = GetParam();
    // The screen and the settings must be in place before setSceneScale runs, since its result
    // depends on them.
    setScreen({1920, c.screenHeight});
    auto& settings = engine::Settings::instance();
    if (c.bannerKnown) settings.writeBool("scaleY", *c.bannerKnown);
    if (c.bannerAllowed) settings.writeBool("bannerAllowed", *c.bannerAllowed);
    settings.writeInt("adData", c.bannerHeight);

    PlainLayer* layer = PlainLayer::create();
    layer->setAnchorPoint(kUntouchedAnchor);
    layer->setScaleX(1.5f);
    layer->setSceneScale(layer);

    EXPECT_EQ(port.messages(), c.messages);
    EXPECT_NEAR(layer->getScaleY(), c.scaleY, 1e-6);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.5f) << "the horizontal scale is never touched";
    EXPECT_EQ(layer->getAnchorPoint(), c.anchoredAtOrigin ? engine::Vec2(0, 0) : kUntouchedAnchor);
    EXPECT_EQ(logLines().size(), c.saysWhy ? 1u : 0u);
}

// The expected scale is the share of the height left above the banner: (1080 - 162) / 1080 = 0.85,
// and (640 - 100) / 640 = 0.84375. Height 0 keeps scale 1 but still moves the anchor. A negative
// height, or one that reaches the whole screen, changes neither scale nor anchor, though the show
// message is still sent. When the banner is both known and allowed, showing wins and no request
// goes out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetSceneScale,
    ::testing::Values(
        BannerCase{"NothingKnown", std::nullopt, std::nullopt, 0, 1080, {}, 1.0f, false},
        BannerCase{"NotAllowedYet", false, false, 162, 1080, {}, 1.0f, false},
        BannerCase{"AllowedAsksForOne", false, true, 0, 1080, {kBannerRequest}, 1.0f, false},
        BannerCase{"HeightZeroStillAnchors", true, false, 0, 1080, {kShowAd}, 1.0f, true},
        BannerCase{"FullHd", true, false, 162, 1080, {kShowAd}, 0.85f, true},
        BannerCase{"DesignHeight", true, true, 100, 640, {kShowAd}, 0.84375f, true},
        BannerCase{"OnePixelLeft", true, false, 1079, 1080, {kShowAd}, 1.0f / 1080.0f, true},
        BannerCase{"NegativeLeftUnscaled", true, false, -1, 1080, {kShowAd}, 1.0f, false, true},
        BannerCase{"WholeScreenLeftUnscaled", true, false, 1080, 1080, {kShowAd}, 1.0f, false, true},
        BannerCase{"TallerThanScreenLeftUnscaled", true, false, 5000, 1080, {kShowAd}, 1.0f, false, true}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

using Banner = GameTest;

TEST_F(Banner, LoadBannerAdSqueezesUnderAKnownBanner) {
    setScreen({1920, 1080});
    engine::Settings::instance().writeBool("scaleY", true);
    engine::Settings::instance().writeInt("adData", 162);
    PlainLayer* layer = PlainLayer::create();
    layer->loadBannerAd(layer);
    EXPECT_EQ(port.messages(), std::vector<std::string>{kShowAd});
    EXPECT_NEAR(layer->getScaleY(), 0.85f, 1e-6);
}

// No setting is written here, and the request still goes out. setSceneScale sends nothing in that
// state, so the two calls differ in whether they need the permission.
TEST_F(Banner, LoadBannerAdAsksForOneOtherwiseEvenBeforeTheMenu) {
    PlainLayer* layer = PlainLayer::create();
    layer->loadBannerAd(layer);
    EXPECT_EQ(port.messages(), std::vector<std::string>{kBannerRequest});
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
}

TEST_F(Banner, TheBannerRequestLeavesTheNodesOwnScaleAlone) {
    PlainLayer* layer = PlainLayer::create();
    layer->setScale(0.5f);
    // Without an argument this overload sends the banner request, while the call with 0.5 above
    // sets the node's scale.
    layer->setScale();
    EXPECT_EQ(port.messages(), std::vector<std::string>{kBannerRequest});
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.5f);
}

// Two calls in a row give two equal messages, so requests are not merged, and a null first
// argument does not hold one back.
TEST_F(Banner, EveryInterstitialRequestIsSent) {
    PlainLayer* layer = PlainLayer::create();
    layer->loadInterAd(layer, nullptr);
    layer->loadInterAd(nullptr, nullptr);
    const std::string request =
        R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";
    EXPECT_EQ(port.messages(), (std::vector<std::string>{request, request}));
}

}  // namespace
}  // namespace gametest
