#pragma once
// The main menu as a player reaches it: launched, through the splash, the fade finished. Nodes
// are found as the script runner finds them (first of that name, depth-first) and tapped at the
// centre of their world box, so the tests follow the layouts wherever the assets put things.
#include "Harness.h"

#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <optional>
#include <string>
#include <vector>

namespace gametest {

class MenuScene : public GameTest {
protected:
    /// Launches on `screen`, lets the host report `banner` (pixels) 1 s in when given, and
    /// steps until the menu's entry transition has finished.
    void enterMenu(engine::Size screen = {960, 640}, std::optional<int> banner = std::nullopt) {
        ASSERT_TRUE(launch(screen));
        if (banner) {
            advance(1.0);
            reply("returnFromBanner", std::to_string(*banner));
        }
        auto& director = engine::Director::instance();
        for (int frame = 0; frame < 600 && (runningSceneName() != "MainMenu" || director.isInTransition()); ++frame)
            frames(1);
        ASSERT_EQ(runningSceneName(), "MainMenu");
        ASSERT_FALSE(director.isInTransition());
    }

    /// Whether the build made the layouts of the menu and its panel.
    static ::testing::AssertionResult menuLayoutsBuilt() {
        return assetsPresent({"loadingSc.csb", "mainMenu.csb", "mainAd.csb", "exitMenu.csb"});
    }

    engine::Node* node(const std::string& path) const {
        return automation::findNode(engine::Director::instance().getRunningScene(), path);
    }
    engine::Rect boxOf(const std::string& path) const {
        engine::Node* n = node(path);
        EXPECT_NE(n, nullptr) << "no node " << path;
        return n ? automation::worldBox(n) : engine::Rect{};
    }
    engine::Vec2 centreOf(const std::string& path) const {
        const engine::Rect box = boxOf(path);
        return {box.midX(), box.midY()};
    }
    /// Whether any of the node's box is inside the design area.
    bool onScreen(const std::string& path) const { return boxOf(path).intersectsRect({0, 0, 960, 640}); }

    void tapOn(const std::string& path) { tap(centreOf(path)); }
    /// The back key as a phone sends it: down, then up.
    static void pressBack() {
        engine::Director::instance().keyEvent(engine::Key::Back, true);
        engine::Director::instance().keyEvent(engine::Key::Back, false);
    }


    /// What was heard and sent since the last `forgetStory`: settings, messages, sounds, links.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const StoryLine& line : story()) {
            if (line.ev == "set" || line.ev == "send" || line.ev == "effect")
                out.push_back(line.text);
            else if (line.ev == "stopEffects")
                out.push_back("stopEffects");
            else if (line.ev == "url")
                out.push_back("url " + member(line.text, "url"));
        }
        return out;
    }
    int count(const std::vector<std::string>& lines, const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines) n += line == text;
        return n;
    }
    static bool gateOpen() { return engine::Settings::instance().readBool("touchState", true); }
    static bool adShowing() { return engine::Settings::instance().readBool("isAdShowing", false); }

private:
    /// A text member of a raw trace line.
    static std::string member(const std::string& raw, const std::string& key) {
        const std::string opening = "\"" + key + "\":\"";
        const std::size_t from = raw.find(opening);
        if (from == std::string::npos) return {};
        const std::size_t start = from + opening.size();
        return raw.substr(start, raw.find('"', start) - start);
    }
};

}  // namespace gametest
