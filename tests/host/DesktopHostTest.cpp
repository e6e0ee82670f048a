/*
 * Sends JSON messages to a desktop host on the director's virtual time and checks its overlay, its
 * replies and the thread they come from, the settings it changes and the photos it saves. A test
 * sets the frame size and settings it needs, makes the host, sends, lets runFor step and flush
 * frame by frame, then looks at the results. Replies arrive on the host's thread, so the recorded
 * list is shared under a mutex. The last two tests drive the headless host directly instead.
 */
#include "HostTestSupport.h"

#include <DesktopHost.h>
#include <HeadlessHost.h>

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Ref.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using host::Card;

// Length of one director step in virtual seconds. runFor counts frames with it, so it has to match
// what stepFrame really advances or every delay checked below shifts.
constexpr double kFrame = 1.0 / 30.0;

struct Reply {
    std::string text;
    std::thread::id thread;
    double arrivedBy = 0;  // virtual time of the frame after which the reply had arrived
};

// A running scene, a desktop host on the director's virtual time, and the replies it sends,
// recorded instead of handed to the game (except where a test wants the game's bridge).
class DesktopHostTest : public testing::Test {
protected:
    // The director and the settings are shared by the whole process, so both are emptied first: a
    // flag left by an earlier test could otherwise satisfy a later one.
    void SetUp() override {
        director().reset();
        director().setFrameSize({960, 640});
        director().runWithScene(engine::Scene::create());
        engine::Settings::instance().clearMemory();
    }

    // The host goes first. Members are destroyed in reverse order, so replies_ and mutex_ would
    // otherwise be gone before host_, whose deliver callback uses them.
    void TearDown() override {
        host_.reset();
        director().reset();
        engine::autoreleasePool::drain();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    // Replaces the current host, so the reference is good until the next call or TearDown. Without
    // recordReplies, deliver keeps its default, replies go to the game's bridge and replies()
    // stays empty.
    host::DesktopHost& makeHost(bool recordReplies = true) {
        host::DesktopHostOptions options;
        options.holdRepliesUntilFlush = true;
        options.picturesFolder = pictures / "Pictures";
        // A fixed time keeps photo names the same from run to run.
        options.photoClock = [] { return std::time_t(1700000000); };
        if (recordReplies) {
            // Runs on the thread that delivers the reply, which is why the thread id is taken here
            // and the list is locked.
            options.deliver = [this](const std::string& text) {
                std::lock_guard lock(mutex_);
                replies_.push_back({text, std::this_thread::get_id()});
            };
        }
        host_ = std::make_unique<host::DesktopHost>(options);
        host_->attach();
        return *host_;
    }

    // Rounds to whole frames, since a quotient just under an integer would lose a frame if cut:
    // 0.9 s is 27 frames, 0.2 s is 6. The flush after each step lets a reply be stamped with the
    // frame it belongs to.
    void runFor(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            director().stepFrame();
            host_->flush();
            std::lock_guard lock(mutex_);
            // Only replies new since the last frame are stamped; with one already stamped the loop
            // starts at index 1, so the first keeps its time.
            for (std::size_t r = stamped_; r < replies_.size(); ++r) replies_[r].arrivedBy = director().time();
            stamped_ = replies_.size();
        }
    }

    // Returns a copy, so a test can read it without the lock while the host may still add replies.
    std::vector<Reply> replies() {
        std::lock_guard lock(mutex_);
        return replies_;
    }

    // Press and release with no frame in between, so a check right after it sees only what the
    // touch handlers did at once.
    void tap(engine::Vec2 at) {
        director().touchBegan(at);
        director().touchEnded(at);
    }

    static engine::Vec2 centre(const engine::Rect& r) { return {r.midX(), r.midY()}; }

    hosttest::ScratchFolder pictures;
    std::unique_ptr<host::DesktopHost> host_;
    std::mutex mutex_;
    std::vector<Reply> replies_;
    // How many replies at the front of replies_ already have their arrivedBy; guarded by mutex_
    // too.
    std::size_t stamped_ = 0;
};

const std::string kBannerRequest = R"({"calling_method_name":"loadAdMobBanner"})";
// The 10 that ends the name comes back as the reply's bundleid and in the setting "video10Viewed".
const std::string kVideoRequest = R"({"calling_method_name":"callUnityAd10"})";
const std::string kInterstitial =
    R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";

// The delay is one second: nothing may have come after 27 frames (0.9 s), and one reply must be
// there after 33 (1.1 s).
TEST_F(DesktopHostTest, BannerIsReportedAfterItsDelayFromTheHostsOwnThread) {
    auto& host = makeHost();
    host.send(kBannerRequest);
    runFor(0.9);
    EXPECT_TRUE(replies().empty()) << "reported before its delay";
    runFor(0.2);
    auto got = replies();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text,
              R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"51"}})");
    EXPECT_NE(got[0].thread, std::this_thread::get_id());
    EXPECT_EQ(got[0].thread, host.hostThreadId());
    // Summed thirtieths need not hit 1.0 exactly, hence the small tolerance; the reply may be up
    // to two frames late.
    EXPECT_GE(got[0].arrivedBy, 1.0 - 1e-6);
    EXPECT_LE(got[0].arrivedBy, 1.0 + 2 * kFrame + 1e-6);
}

// Sent at 0 and 0.5 s, the requests fall due at 1.0 and 1.5 s. The checks at 1.1 and 1.6 s see one
// reply, then two, so a second request neither replaces nor restarts the first.
TEST_F(DesktopHostTest, EveryBannerRequestGetsItsOwnReport) {
    auto& host = makeHost();
    host.send(kBannerRequest);
    runFor(0.5);
    host.send(kBannerRequest);
    runFor(0.6);
    EXPECT_EQ(replies().size(), 1u);
    runFor(0.5);
    EXPECT_EQ(replies().size(), 2u);
}

// The expected height is text because the reply carries it as a JSON string.
struct BannerCase {
    engine::Size frame;
    const char* pixels;
};

class BannerHeight : public DesktopHostTest, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerHeight, IsAShareOfTheScreenButNeverTiny) {
    director().setFrameSize(GetParam().frame);
    auto& host = makeHost();
    host.send(kBannerRequest);
    runFor(1.2);
    auto got = replies();
    ASSERT_EQ(got.size(), 1u);
    // The quotes on both sides make the whole value match, so "51" is not found inside "510".
    EXPECT_NE(got[0].text.find(std::string("\"bundleid\":\"") + GetParam().pixels + "\""), std::string::npos)
        << got[0].text;
}

// Eight percent of the height, rounded to nearest: 640 gives 51.2 and so 51, 1080 gives 86.4 and
// so 86, 960 gives 76.8 and so 77. For 320 it would be 25.6, so the floor of 32 applies.
INSTANTIATE_TEST_SUITE_P(Frames, BannerHeight,
                         testing::Values(BannerCase{{960, 640}, "51"}, BannerCase{{1920, 1080}, "86"},
                                         BannerCase{{1440, 960}, "77"}, BannerCase{{480, 320}, "32"}));

TEST_F(DesktopHostTest, BannerReportReachesTheGame) {
    auto& host = makeHost(false);
    host.send(kBannerRequest);
    runFor(1.2);
    EXPECT_EQ(engine::Settings::instance().readInt("adData"), 51);
    EXPECT_TRUE(engine::Settings::instance().readBool("scaleY"));
}

// The overlay measures in points while replies give pixels: 86 pixels are about 50.96 points here.
TEST_F(DesktopHostTest, ShowAdAndHideAdToggleTheStrip) {
    director().setFrameSize({1920, 1080});
    auto& host = makeHost();
    host.send(R"({"calling_method_name":"showAd"})");
    runFor(kFrame);
    ASSERT_TRUE(host.overlay().bannerShown());
    // 86 screen pixels at 1080 / 640 pixels per point.
    EXPECT_NEAR(host.overlay().bannerHeight(), 86 * 640.0 / 1080.0, 1e-3);
    host.send(R"({"calling_method_name":"hideAd"})");
    runFor(kFrame);
    EXPECT_FALSE(host.overlay().bannerShown());
}

// Both threads are joined before the first frame, but which message came first is open, so the
// checks hold for either order.
TEST_F(DesktopHostTest, MessagesMayComeFromAnyThread) {
    auto& host = makeHost();
    std::thread a([&] { host.send(R"({"calling_method_name":"showAd"})"); });
    std::thread b([&] { host.send(kBannerRequest); });
    a.join();
    b.join();
    runFor(1.2);
    EXPECT_TRUE(host.overlay().bannerShown());
    EXPECT_EQ(replies().size(), 1u);
}

TEST_F(DesktopHostTest, RewardedVideoPlayedToTheEndRewardsAndClearsThePlayingFlag) {
    auto& settings = engine::Settings::instance();
    settings.writeBool("isUnityPlaying", true);
    auto& host = makeHost();
    host.send(kVideoRequest);
    runFor(2.0);
    EXPECT_EQ(host.overlay().card(), Card::Video);
    EXPECT_EQ(host.overlay().secondsLeft(), 4);  // counting down, whole seconds rounded up
    runFor(2.9);
    EXPECT_EQ(host.overlay().secondsLeft(), 1);
    EXPECT_TRUE(replies().empty());
    EXPECT_TRUE(settings.readBool("isUnityPlaying"));

    runFor(0.2);
    auto got = replies();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text,
              R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"10"}})");
    EXPECT_NE(got[0].thread, std::this_thread::get_id());
    // Falling back to true means a false here was really written, not just absent.
    EXPECT_FALSE(settings.readBool("isUnityPlaying", true));
    EXPECT_EQ(host.overlay().card(), Card::None);
}

TEST_F(DesktopHostTest, WatchedVideoUnlocksThroughTheGamesBridge) {
    auto& settings = engine::Settings::instance();
    settings.writeBool("isUnityPlaying", true);
    auto& host = makeHost(false);
    host.send(kVideoRequest);
    runFor(5.2);
    EXPECT_TRUE(settings.readBool("video10Viewed"));
    EXPECT_FALSE(settings.readBool("isUnityPlaying", true));
}

TEST_F(DesktopHostTest, ClosingTheVideoEarlyGivesNoRewardButClearsThePlayingFlag) {
    auto& settings = engine::Settings::instance();
    settings.writeBool("isUnityPlaying", true);
    auto& host = makeHost();
    host.send(kVideoRequest);
    runFor(2.0);
    tap(centre(host.overlay().closeBox()));
    runFor(kFrame);
    EXPECT_EQ(host.overlay().card(), Card::None);
    EXPECT_FALSE(settings.readBool("isUnityPlaying", true));
    // Runs well past the point where the full video would have ended, so a late reward would show
    // up.
    runFor(6.0);
    EXPECT_TRUE(replies().empty());
}

// The listener counts the touches that get past the host's card to the game.
TEST_F(DesktopHostTest, CardsTakeEveryTouchWhileTheyAreUp) {
    int gameTouches = 0;
    auto* listener = engine::TouchListener::create();
    listener->began = [&](engine::Touch&) { ++gameTouches; return true; };
    director().getEventDispatcher().addWithFixedPriority(listener, 1);

    auto& host = makeHost();
    host.send(kInterstitial);
    runFor(kFrame);
    ASSERT_EQ(host.overlay().card(), Card::Interstitial);
    tap({480, 320});  // on the card, away from its close box
    runFor(kFrame);
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(host.overlay().card(), Card::Interstitial) << "only the close box closes it";

    // The card closes within the tap itself, and that tap must not reach the game either.
    tap(centre(host.overlay().closeBox()));
    EXPECT_EQ(host.overlay().card(), Card::None);
    EXPECT_EQ(gameTouches, 0);
    tap({480, 320});
    EXPECT_EQ(gameTouches, 1);
    // The listener refers to the local gameTouches, so it has to go before the test returns.
    director().getEventDispatcher().removeAll();
}

TEST_F(DesktopHostTest, InterstitialClosesByItselfAndNeverReplies) {
    auto& host = makeHost();
    for (const char* name : {"loadAdMobInterstitial", "requestAdMobInterstitial", "loadAdMobInterstitialPro"}) {
        host.send(std::string(R"({"calling_method_name":")") + name + "\"}");
        runFor(kFrame);
        EXPECT_EQ(host.overlay().card(), Card::Interstitial) << name;
        runFor(5.0);
        EXPECT_EQ(host.overlay().card(), Card::None) << name;
    }
    EXPECT_TRUE(replies().empty());
}

TEST_F(DesktopHostTest, AVideoRequestWinsOverAnInterstitial) {
    auto& host = makeHost();
    host.send(kInterstitial);
    runFor(1.0);
    host.send(kVideoRequest);
    host.send(kInterstitial);  // dropped: the video keeps the screen
    runFor(kFrame);
    EXPECT_EQ(host.overlay().card(), Card::Video);
    // Long enough for the video to end, but not for a queued interstitial to run out after it;
    // Card::None therefore shows that the second one was dropped.
    runFor(5.1);
    EXPECT_EQ(replies().size(), 1u);
    EXPECT_EQ(host.overlay().card(), Card::None);
}

TEST_F(DesktopHostTest, SavePhotoCopiesTheCaptureOnTheHostsThread) {
    hosttest::ScratchFolder writable;
    engine::Files::instance().setWritablePath(writable.path().string());
    const std::string picture = hosttest::capturePngBytes();
    hosttest::writeFile(writable / "GalleryImageName.png", picture);
    auto& host = makeHost();
    host.send(R"({"calling_method_name":"savePhoto"})");
    runFor(kFrame);
    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(pictures.path() / "Pictures"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].filename().string().rfind("Moonvale-", 0), 0u);
    EXPECT_EQ(hosttest::readFile(saved[0].string()), picture);
}

// A save killed halfway leaves its hidden copy in the pictures folder; the host clears it when
// it starts, before any save, and leaves the photos alone.
TEST_F(DesktopHostTest, AHalfWrittenCopyOfAKilledSaveIsClearedAtStart) {
    const std::filesystem::path folder = pictures.path() / "Pictures";
    std::filesystem::create_directories(folder);
    hosttest::writeFile((folder / ".Moonvale-photo.png.part").string(), "1.3 MB of a photo, cut");
    hosttest::writeFile((folder / "Moonvale-20231114-221320.png").string(), hosttest::capturePngBytes());
    // Made only now, because the leftover has to be in place before the host starts.
    makeHost();
    runFor(kFrame);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"Moonvale-20231114-221320.png"});
}

TEST_F(DesktopHostTest, UnreadableOrUnknownMessagesAreLoggedAndOtherwiseIgnored) {
    auto& host = makeHost();
    // Starts after the host is made, so only lines caused by the messages are counted, one for
    // each of the six.
    hosttest::LogCapture log;
    for (const char* text : {"not json", "[1,2]", R"({"calling_method_name":7})",
                             R"({"calling_method_name":"dance"})", "not\r\nhost: photo saved to /x",
                             R"({"calling_method_name":"dance\nhost: photo saved to /x\u001b[2J"})"})
        host.send(text);
    runFor(2.0);
    const auto lines = log.lines();
    EXPECT_EQ(lines.size(), 6u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.rfind("host: ", 0), 0u) << line;
        // What the message said is shown escaped: it can neither start a line nor drive a terminal.
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
    }
    // In this raw string \n and \x1b are plain characters: the decoded line break and escape byte
    // are logged in written-out form.
    EXPECT_EQ(lines[5], R"(host: ignoring the unknown message "dance\nhost: photo saved to /x\x1b[2J")");
    EXPECT_TRUE(replies().empty());
    EXPECT_EQ(host.overlay().card(), Card::None);
    EXPECT_FALSE(host.overlay().bannerShown());
}

// The headless host: a scripted run hears everything and says nothing; the automatic one is the
// desktop host.
TEST_F(DesktopHostTest, HeadlessHostRecordsEveryMessageInOrder) {
    // Under the Script policy there is no desktop host behind it, so desktop() is null.
    host::HeadlessHost headless(host::HostPolicy::Script);
    std::thread other([&] { headless.send("first"); });
    other.join();
    headless.send(kBannerRequest);
    EXPECT_EQ(headless.messages(), (std::vector<std::string>{"first", kBannerRequest}));
    EXPECT_EQ(headless.desktop(), nullptr);
}

TEST_F(DesktopHostTest, AutomaticHeadlessHostAnswersAsTheDesktopHostDoes) {
    host::DesktopHostOptions options;
    options.deliver = [this](const std::string& text) {
        std::lock_guard lock(mutex_);
        replies_.push_back({text, std::this_thread::get_id()});
    };
    host::HeadlessHost headless(host::HostPolicy::Auto, options);
    headless.send(kBannerRequest);
    // 40 frames are about 1.33 s, past the banner's one-second delay.
    for (int i = 0; i < 40; ++i) {
        director().stepFrame();
        headless.flush();
    }
    auto got = replies();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].text.find("returnFromBanner"), std::string::npos);
    EXPECT_EQ(headless.messages().size(), 1u);
}

}  // namespace
