// A particle file (plist) read as the game reads one: an emitter made from it, run and drawn for a
// few frames, restarted, and run again.
#include "FuzzSupport.h"

#include <engine/Director.h>
#include <engine/Particles.h>
#include <engine/Scene.h>

#include <cstdint>

namespace {
constexpr const char* kFile = "fuzz.plist";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useScratchAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratchFile(kFile, data, size);
    fuzz::freshScene();

    engine::ParticleEmitter* emitter = engine::ParticleEmitter::create(kFile);
    emitter->setPosition(480, 320);
    engine::Director::instance().getRunningScene()->addChild(emitter);
    // Few frames: a file may ask for the most particles an emitter holds, each frame then costs
    // most of a second under the sanitizers, and the fuzzer's time is better spent on new inputs.
    fuzz::stepAndDraw(2);
    emitter->restart();
    fuzz::stepAndDraw(1);
    emitter->stop();
    fuzz::stepAndDraw(1);

    fuzz::cleanUp();
    return 0;
}
