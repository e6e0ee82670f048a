// A layout file (".csb") read as the game reads one: its node tree shown in a scene, and its
// timeline run on that tree through every animation it names, looped and once, then at a frame.
#include "FuzzSupport.h"
#include "TimelineData.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Scene.h>

#include <cstdint>

namespace {
constexpr const char* kFile = "fuzz.csb";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useScratchAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratchFile(kFile, data, size);
    fuzz::freshScene();

    engine::Node* root = engine::layout::load(kFile);
    engine::Director::instance().getRunningScene()->addChild(root);
    engine::Timeline* timeline = engine::Timeline::load(kFile);
    root->runAction(timeline);
    fuzz::stepAndDraw(2);  // autoplay, if the file asks for one

    // The names come from the parsed data the timeline shares, so every animation is reached.
    const auto parsed = engine::timelineDataFor(kFile);
    for (const engine::TimelineAnimation& animation : parsed->animations) {
        for (bool loop : {true, false}) {
            timeline->play(animation.name, loop);
            fuzz::stepAndDraw(3);
            (void)timeline->currentFrame();
        }
    }
    timeline->gotoFrameAndPause(parsed->duration);
    (void)timeline->currentFrame();
    (void)engine::layout::lookup(root, "a/b");

    fuzz::cleanUp();
    return 0;
}
