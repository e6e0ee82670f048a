/*
 * Runs the game in one process with virtual time and no window, and turns what it traces into
 * lines a test can compare. SetUp points the engine's shared objects (director, files, settings,
 * textures, audio) and the trace and log sinks at state held by the fixture, and TearDown takes
 * them back in a fixed order. Trace lines are stored raw under one mutex, since a test may play
 * the host from a second thread, and readLine parses them when story() is called. launch, the
 * scene helpers and tap all drive the same director, so one running scene is shared by everything
 * a test does.
 */
#include "Harness.h"

#include "app/AssetFolders.h"
#include "framework/SceneRegistry.h"
#include "platform/PngHeader.h"
#include "program/AppDelegate.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/Texture.h>
#include <engine/Trace.h>

#include <jansson.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

namespace gametest {
namespace {


class NullRenderer : public engine::Renderer {
public:
    void beginFrame(engine::Color3B) override {}
    void drawTriangles(engine::Texture*, const engine::Vertex*, int, const int*, int, engine::Blend) override {}
    void fillRect(const engine::Rect&, engine::Color3B, std::uint8_t) override {}
    void endFrame() override {}
    bool savePng(const std::string&) override { return false; }
};

/// A screen of a given size that draws nothing, so the launch finds a view and opens no window.
class FakeView : public engine::View {
public:
    explicit FakeView(engine::Size pixels) : pixels_(pixels) {}
    engine::Renderer& renderer() override { return renderer_; }
    engine::Size pixelSize() const override { return pixels_; }
    bool isWindow() const override { return false; }
    void setTitle(const std::string&) override {}
    void toggleFullScreen() override {}
    std::string driverName() const override { return "none"; }

private:
    engine::Size pixels_;
    // Held by value, so the reference renderer() hands out stays good for as long as the view
    // lives.
    NullRenderer renderer_;
};

/// Pictures without pixels but with their true size (read from the PNG header as the game reads
/// it, pixels per point included), so buttons and bounding boxes measure as in the game.
engine::Texture* sizeOnlyTexture(const std::string& path) {
    // A file whose header gives no size yields nullptr here, so no texture with an invented size
    // enters a layout.
    const std::optional<engine::platform::PngSize> size = engine::platform::readPngSize(path);
    if (!size) return nullptr;
    return engine::Texture::createFromHandle(nullptr, int(size->width), int(size->height), path, nullptr,
                                             size->pixelsPerPoint);
}

// A JSON string comes back bare, anything else as compact JSON: "abc" gives abc, true gives true,
// 120 gives 120. JSON_ENCODE_ANY is needed because jansson otherwise dumps just arrays and
// objects. An absent member arrives as NULL, json_dumps then returns NULL, and the result is an
// empty string.
std::string jsonText(const json_t* v) {
    if (json_is_string(v)) return json_string_value(v);
    char* dumped = json_dumps(v, JSON_COMPACT | JSON_ENCODE_ANY);
    std::string s = dumped ? dumped : "";
    std::free(dumped);
    return s;
}

std::string member(const json_t* line, const char* key) { return jsonText(json_object_get(line, key)); }

// A line that does not parse is kept under the kind "unreadable" with its raw text, so it still
// shows up in the story. Kinds without a short form also keep the raw line as their text.
StoryLine readLine(const std::string& raw) {
    StoryLine line;
    json_error_t error;
    json_t* root = json_loads(raw.c_str(), 0, &error);
    if (!root) {
        line.ev = "unreadable";
        line.text = raw;
        return line;
    }
    // json_number_value gives 0 for an absent or non-numeric "t", so no check is needed.
    line.t = json_number_value(json_object_get(root, "t"));
    line.ev = member(root, "ev");
    if (line.ev == "set")
        line.text = "set " + member(root, "key") + "=" + member(root, "value");
    else if (line.ev == "send" || line.ev == "recv")
        line.text = line.ev + " " + member(root, "text");
    else if (line.ev == "scene")
        line.text = "scene " + member(root, "name");
    else if (line.ev == "music")
        line.text = "music " + member(root, "op") + " " + member(root, "file") + " " + member(root, "volume");
    else if (line.ev == "effect")
        line.text = "effect " + member(root, "file") + (json_is_true(json_object_get(root, "loop")) ? " loop" : "");
    else
        line.text = raw;
    // Every piece was copied into a std::string by member, so nothing in line points into the tree
    // being released.
    json_decref(root);
    return line;
}

}  // namespace

void RecordingPort::send(const std::string& json) {
    std::lock_guard lock(mutex_);
    messages_.push_back(json);
}

// Returns a copy made under the lock, so a test can walk it while the host's thread goes on
// sending.
std::vector<std::string> RecordingPort::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

// Takes no lock itself: messages() already does, and std::mutex must not be locked twice by one
// thread. A message that does not parse gives "?", which keeps the result the same length as
// messages().
std::vector<std::string> RecordingPort::names() const {
    std::vector<std::string> out;
    for (const std::string& m : messages()) {
        json_error_t error;
        json_t* root = json_loads(m.c_str(), 0, &error);
        out.push_back(root ? member(root, "calling_method_name") : "?");
        json_decref(root);
    }
    return out;
}

// typeid looks at the object, not the pointer's type, so the answer is the derived class with its
// namespace, as in "gametest::NoisyLayer". The null check has to come first because typeid of a
// dereferenced null pointer throws.
std::string className(const engine::Node* node) {
    if (!node) return {};
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // __cxa_demangle allocates its result with malloc; on failure it is null, which free accepts,
    // and the mangled name was used instead.
    std::free(readable);
    return name;
}

void GameTest::SetUp() {
    // mkdtemp writes the final name over the X's in place, so folder is assigned after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "moonvale-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;

    auto& director = engine::Director::instance();
    // Reset before the sinks are installed, so anything traced by the reset stays out of this
    // test's story.
    director.reset();
    engine::trace::setSink([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        traceLines_.push_back(line);
    });
    engine::setLogSink([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        logLines_.push_back(line);
    });
    // Names the scene after its first child, the layer, since that is where the game's class sits;
    // a scene without children is traced with an empty name.
    director.setSceneObserver([](engine::Scene* scene) {
        const auto& children = scene->getChildren();
        engine::trace::Event("scene").text("name", children.empty() ? "" : className(children.front())).emit();
    });
    director.setDesignResolution({960, 640});
    director.setFrameSize({960, 640});

    auto recording = std::make_unique<engine::RecordingAudio>();
    // The plain pointer is taken before the move, because afterwards recording is empty and the
    // engine owns the backend.
    audio = recording.get();
    engine::Audio::instance().setBackend(std::move(recording));

    auto& files = engine::Files::instance();
    files.setAssetRoot(MOONVALE_BUILD_DIR "/assets");
    files.clearSearchPaths();
    for (const char* f : app::kSearchFolders) files.addSearchPath(f);
    files.setWritablePath(folder.string());

    auto& settings = engine::Settings::instance();
    // Settings are shared by the whole process: close and clear first, or values of an earlier
    // test would be readable in this one.
    settings.close();
    settings.clearMemory();
    settings.open((folder / "settings.json").string());

    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().clearAliases();
    engine::TextureCache::instance().setLoader(sizeOnlyTexture);
    bridge::setPort(&port);
}

// Works on a copy of the game's rows, so the game's own registry is unchanged. The row stays and
// loses just its factory. scenes_ owns the copy and must outlive its use, which TearDown ends with
// use(nullptr).
void GameTest::useGameWithout(framework::SceneId id) {
    std::vector<framework::SceneEntry> rows = framework::SceneRegistry::game().entries();
    for (framework::SceneEntry& row : rows)
        if (row.id == id) row.make = nullptr;
    scenes_ = std::make_unique<framework::SceneRegistry>(std::move(rows));
    framework::SceneRegistry::use(scenes_.get());
}

// The order matters: the application goes before the engine state it uses, the sinks go late so
// lines traced on the way down still reach living vectors, and the folder goes last, after the
// settings file in it is closed.
void GameTest::TearDown() {
    destroyApplication();
    framework::SceneRegistry::use(nullptr);
    engine::Director::instance().reset();
    engine::autoreleasePool::drain();
    engine::destroyCurrentView();
    bridge::setPort(nullptr);
    engine::Settings::instance().close();
    engine::Settings::instance().clearMemory();
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().clearAliases();
    engine::TextureCache::instance().setLoader(nullptr);
    engine::Audio::instance().setBackend(nullptr);
    audio = nullptr;
    engine::Director::instance().setSceneObserver(nullptr);
    engine::trace::setSink(nullptr);
    engine::setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool GameTest::launch(engine::Size screen) {
    // The game registers its own search folders; the runner only sets the asset root.
    engine::Files::instance().clearSearchPaths();
    installView(screen);
    return createApplication()->applicationDidFinishLaunching();
}

void GameTest::installView(engine::Size pixels) { engine::setCurrentView(std::make_unique<FakeView>(pixels)); }

void GameTest::setScreen(engine::Size pixels) { engine::Director::instance().setFrameSize(pixels); }

void GameTest::runFirstScene(engine::Scene* scene) { engine::Director::instance().runWithScene(scene); }

void GameTest::advance(double seconds) { engine::Director::instance().advance(seconds); }

void GameTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame();
}

engine::Node* GameTest::runningLayer() const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string GameTest::runningSceneName() const { return className(runningLayer()); }

// No frame runs between the two calls, so a tap takes no virtual time.
void GameTest::tap(engine::Vec2 point) {
    auto& director = engine::Director::instance();
    director.touchBegan(point);
    director.touchEnded(point);
}

void GameTest::listenBehind() {
    auto* probe = engine::TouchListener::create();
    // Returning false leaves the touch unclaimed, so counting it does not change who gets it.
    probe->began = [this](engine::Touch&) {
        ++unclaimedTouches;
        return false;
    };
    engine::Director::instance().getEventDispatcher().addWithFixedPriority(probe, 1000);
}

void GameTest::reviewShot(const std::string& name) {
    const std::filesystem::path shots = std::filesystem::path(MOONVALE_BUILD_DIR) / "test-shots";
    std::filesystem::create_directories(shots);
    // Stays empty if the callback never runs, so the check below fails for a picture not written
    // and for a capture never answered. The callback refers to this local, so drawFrame must run
    // before the function returns.
    std::optional<bool> written;
    engine::Director::instance().captureScreen((shots / (name + ".png")).string(),
                                               [&](bool ok, const std::string&) { written = ok; });
    engine::drawFrame();
    EXPECT_EQ(written, std::optional<bool>(true)) << name;
}

std::vector<StoryLine> GameTest::story() const {
    std::vector<std::string> lines;
    {
        // Copy under the lock, parse after it, so a thread that is tracing does not wait for the
        // parser.
        std::lock_guard lock(mutex_);
        lines = traceLines_;
    }
    std::vector<StoryLine> out;
    for (const std::string& raw : lines) out.push_back(readLine(raw));
    return out;
}

// The result follows the order of the trace, not the order of kinds.
std::vector<std::string> GameTest::storyOf(std::initializer_list<const char*> kinds) const {
    std::vector<std::string> out;
    for (const StoryLine& line : story())
        for (const char* kind : kinds)
            if (line.ev == kind) out.push_back(line.text);
    return out;
}

std::vector<std::string> GameTest::logLines() const {
    std::lock_guard lock(mutex_);
    return logLines_;
}

// Clears trace and log together but not the port: port.messages() still holds everything sent
// since SetUp.
void GameTest::forgetStory() {
    std::lock_guard lock(mutex_);
    traceLines_.clear();
    logLines_.clear();
}

std::string GameTest::replyText(const std::string& name, const std::string& bundleId) {
    json_t* root = json_pack("{s:s, s:{s:s}}", "calling_method_name", name.c_str(), "calling_method_params",
                             "bundleid", bundleId.c_str());
    char* dumped = json_dumps(root, JSON_COMPACT);
    std::string text = dumped;
    std::free(dumped);
    json_decref(root);
    return text;
}

// Runs the bridge on the calling thread, so a test that wants the host's thread calls this from a
// std::thread.
void GameTest::reply(const std::string& name, const std::string& bundleId) {
    bridge::receiveFromHost(replyText(name, bundleId).c_str());
}

::testing::AssertionResult GameTest::assetsPresent(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (engine::Files::instance().resolve(name).empty())
            return ::testing::AssertionFailure() << "missing asset \"" << name << "\" in " MOONVALE_BUILD_DIR
                                                 << "/assets: the asset build did not make it";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameTest::assetsBuilt() { return assetsPresent({"loadingSc.csb"}); }

}  // namespace gametest
