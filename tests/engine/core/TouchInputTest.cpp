// The one touch the game follows, whatever pointers the screen and the desktop report: the first
// one down holds it until it lifts, and nothing another pointer does reaches the game meanwhile.
#include "CoreTestSupport.h"

#include <engine/TouchInput.h>

#include <string>
#include <vector>

namespace {

using engine::TouchInput;
using engine::Vec2;

class TouchInputTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        director().setInputHook([this](int phase, Vec2 at) {
            static const char* const names[] = {"began", "moved", "ended"};
            heard.push_back(std::string(names[phase]) + " " + std::to_string(int(at.x)));
            return true;
        });
    }

    // One pointer event: the mouse or a finger, a phase, an x (y is not looked at).
    struct Event {
        int pointer;  // 0 the mouse, else the finger
        char phase;   // 'd'own, 'm'ove, 'u'p
        float x;
    };

    std::vector<std::string> play(const std::vector<Event>& events) {
        heard.clear();
        TouchInput input(director());
        for (const Event& e : events) {
            const Vec2 at{e.x, 0};
            if (e.pointer == 0) {
                if (e.phase == 'd') input.mouseDown(at);
                if (e.phase == 'm') input.mouseMove(at);
                if (e.phase == 'u') input.mouseUp(at);
            } else {
                if (e.phase == 'd') input.fingerDown(e.pointer, at);
                if (e.phase == 'm') input.fingerMove(e.pointer, at);
                if (e.phase == 'u') input.fingerUp(e.pointer, at);
            }
        }
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(TouchInputTest, TheFirstPointerDownHoldsTheTouchUntilItLifts) {
    const int mouse = 0;
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a second finger down, moving and lifting while the first is down",
         {{1, 'd', 10}, {2, 'd', 20}, {2, 'm', 21}, {1, 'm', 11}, {2, 'u', 22}, {1, 'u', 12}},
         {"began 10", "moved 11", "ended 12"}},
        {"the first lifting before the second: the second is nobody's",
         {{1, 'd', 10}, {2, 'd', 20}, {1, 'u', 11}, {2, 'm', 21}, {2, 'u', 22}},
         {"began 10", "ended 11"}},
        {"then any finger may start the next touch",
         {{1, 'd', 10}, {1, 'u', 11}, {2, 'd', 20}, {2, 'u', 21}, {1, 'd', 30}, {1, 'u', 31}},
         {"began 10", "ended 11", "began 20", "ended 21", "began 30", "ended 31"}},
        {"moves and lifts with no touch under way",
         {{1, 'm', 10}, {1, 'u', 11}, {mouse, 'm', 12}, {mouse, 'u', 13}},
         {}},
        {"the mouse moving without its button is no drag",
         {{mouse, 'm', 5}, {mouse, 'd', 10}, {mouse, 'm', 11}, {mouse, 'u', 12}, {mouse, 'm', 13}},
         {"began 10", "moved 11", "ended 12"}},
        // A desktop with a touch screen has both at once: neither takes the other's touch.
        {"the mouse while a finger holds the touch",
         {{1, 'd', 10}, {mouse, 'm', 40}, {mouse, 'd', 41}, {mouse, 'm', 42}, {mouse, 'u', 43}, {1, 'u', 11}},
         {"began 10", "ended 11"}},
        {"a finger while the mouse holds the touch, the same finger as before included",
         {{1, 'd', 10}, {1, 'u', 11}, {mouse, 'd', 20}, {1, 'd', 30}, {1, 'm', 31}, {1, 'u', 32}, {mouse, 'u', 21}},
         {"began 10", "ended 11", "began 20", "ended 21"}},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.events), c.heard) << c.what;
}

}  // namespace
