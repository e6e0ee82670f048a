#pragma once
// What a particle file says, with the defaults of docs/formats.md for every key it leaves out.
#include "Plist.h"

#include <engine/Geometry.h>

#include <string>

namespace engine {

struct ParticleConfig {
    int maxParticles = 100;
    float duration = -1;           // seconds of emission after a restart; < 0 forever
    float emissionRate = 100;      // particles per second
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees counter-clockwise from the right
    Vec2 gravity;
    Vec2 sourceVariance;
    float startSize = 16, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // < 0: the start size
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {0, 0, 0, 0};
    std::string textureFile;       // "" draws soft dots
    bool additive = false;

    /// The configuration a property list describes.
    static ParticleConfig fromPlist(const PlistDict& values);
    /// One that emits nothing (no file, or a broken one).
    static ParticleConfig silent();
};

}  // namespace engine
