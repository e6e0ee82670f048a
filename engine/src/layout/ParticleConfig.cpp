/*
 * Turns the key and value table of a particle file into a ParticleConfig. It starts from the
 * struct's defaults and lets each usable key overwrite its field, so absent or wrongly typed keys
 * change nothing.
 */
#include "ParticleConfig.h"

#include <algorithm>

namespace engine {

namespace {

class Reader {
public:
    explicit Reader(const PlistDict& values) : values_(values) {}

    void number(const char* key, float& out) const {
        auto it = values_.find(key);
        // Flags pass as numbers too, which lets a true element switch on blendAdditive.
        if (it != values_.end() && it->second.kind != PlistValue::Kind::Text)
            out = static_cast<float>(it->second.number);
    }
    void colour(const char* prefix, float (&out)[4]) const {
        static constexpr const char* kChannels[] = {"Red", "Green", "Blue", "Alpha"};
        // Each channel is its own key, such as startColorRed, so a file may set one and leave the
        // other three at their defaults.
        for (int i = 0; i < 4; ++i) number((std::string(prefix) + kChannels[i]).c_str(), out[i]);
    }
    void text(const char* key, std::string& out) const {
        auto it = values_.find(key);
        if (it != values_.end() && it->second.kind == PlistValue::Kind::Text) out = it->second.text;
    }

private:
    const PlistDict& values_;
};

}  // namespace

ParticleConfig ParticleConfig::fromPlist(const PlistDict& values) {
    const Reader r(values);
    ParticleConfig c;
    // Starts at the default so that a missing key keeps 100. The fraction is cut off, 250.7 giving
    // 250, and zero or less gives 0.
    float maxParticles = static_cast<float>(c.maxParticles);
    r.number("maxParticles", maxParticles);
    // Capped so that a damaged number cannot ask for more particles than memory holds.
    c.maxParticles = maxParticles > 0 ? static_cast<int>(std::min(maxParticles, 100000.f)) : 0;
    r.number("duration", c.duration);
    r.number("particleLifespan", c.life);
    r.number("particleLifespanVariance", c.lifeVariance);
    // The rate that fills the emitter in one lifespan: 100 particles living 2 seconds give 50 per
    // second. It needs the final count and life, and must come before the emissionRate key, which
    // overrides it. A life of zero or less would divide badly, so it gives 0.
    c.emissionRate = c.life > 0 ? static_cast<float>(c.maxParticles) / c.life : 0;
    r.number("emissionRate", c.emissionRate);
    r.number("speed", c.speed);
    r.number("speedVariance", c.speedVariance);
    r.number("angle", c.angle);
    r.number("angleVariance", c.angleVariance);
    r.number("gravityx", c.gravity.x);
    r.number("gravityy", c.gravity.y);
    r.number("sourcePositionVariancex", c.sourceVariance.x);
    r.number("sourcePositionVariancey", c.sourceVariance.y);
    r.number("startParticleSize", c.startSize);
    r.number("startParticleSizeVariance", c.startSizeVariance);
    r.number("finishParticleSize", c.finishSize);
    r.number("finishParticleSizeVariance", c.finishSizeVariance);
    r.number("rotationStart", c.rotationStart);
    r.number("rotationStartVariance", c.rotationStartVariance);
    r.number("rotationEnd", c.rotationEnd);
    r.number("rotationEndVariance", c.rotationEndVariance);
    r.colour("startColor", c.startColor);
    r.colour("startColorVariance", c.startColorVariance);
    r.colour("finishColor", c.finishColor);
    r.colour("finishColorVariance", c.finishColorVariance);
    r.text("textureFileName", c.textureFile);
    float additive = 0;
    r.number("blendAdditive", additive);
    c.additive = additive != 0;
    return c;
}

ParticleConfig ParticleConfig::silent() {
    ParticleConfig c;
    // Both are set to zero because the struct's defaults would emit 100 particles per second.
    c.maxParticles = 0;
    c.emissionRate = 0;
    return c;
}

}  // namespace engine
