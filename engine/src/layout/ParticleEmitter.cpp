// Emission and ageing of particles. Every random draw comes from the emitter's own generator so
// the C library's rand() sequence, which the game's choices depend on, is never disturbed.
#include "LayoutFile.h"
#include "ParticleConfig.h"
#include "Plist.h"

#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Particles.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kUpdateKey = "particles.update";
constexpr float kPi = 3.14159265358979f;
// Sums of float steps land a hair short of whole numbers; this much short still counts.
constexpr float kCountSlack = 1e-4f;

/// FNV-1a: a seed that is the same on every run and platform for the same file name.
std::uint32_t seedFor(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace

ParticleEmitter::ParticleEmitter()
    : config_(std::make_unique<ParticleConfig>(ParticleConfig::silent())), rng_(seedFor("")) {}

ParticleEmitter::~ParticleEmitter() = default;

ParticleEmitter* ParticleEmitter::create(const std::string& plistFile) {
    ParticleEmitter* emitter = makeAutoreleased<ParticleEmitter>();
    emitter->loadFile(plistFile);
    return emitter;
}

ParticleEmitter* ParticleEmitter::create() { return makeAutoreleased<ParticleEmitter>(); }

void ParticleEmitter::loadFile(const std::string& plistFile) {
    file_ = plistFile;
    rng_.seed(seedFor(plistFile));
    *config_ = ParticleConfig::silent();
    texture_ = nullptr;
    if (plistFile.empty()) return;
    if (!Files::instance().exists(plistFile)) {
        layout::reportMissingFile("particles", "particles", plistFile);
        return;
    }
    const PlistResult plist = parsePlist(Files::instance().readText(plistFile));
    if (!plist.error.empty()) {
        logLine("particles", "%s: %s, emits nothing", plistFile.c_str(), plist.error.c_str());
        return;
    }
    for (const std::string& skipped : plist.skipped)
        logLine("particles", "%s: %s, default kept", plistFile.c_str(), skipped.c_str());
    *config_ = ParticleConfig::fromPlist(plist.values);
    particles_.reserve(static_cast<std::size_t>(std::min(config_->maxParticles, 10000)));
    if (!config_->textureFile.empty()) texture_ = TextureCache::instance().get(config_->textureFile);
}

void ParticleEmitter::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitCarry_ = 0;
    active_ = true;
}

void ParticleEmitter::stop() { active_ = false; }

void ParticleEmitter::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void ParticleEmitter::update(float dt) {
    const ParticleConfig& c = *config_;
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel += c.gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!active_) return;

    float emitting = dt;  // the part of this frame inside the emission time
    if (c.duration >= 0) emitting = std::clamp(c.duration - elapsed_, 0.f, dt);
    elapsed_ += dt;
    if (c.emissionRate > 0 && emitting > 0) {
        const Vec2 anchor = getAnchorPoint();
        const Size size = getContentSize();
        source_ = convertToWorldSpace({anchor.x * size.width, anchor.y * size.height});
        emitCarry_ += c.emissionRate * emitting;
        const auto capacity = static_cast<std::size_t>(c.maxParticles);
        while (emitCarry_ >= 1 - kCountSlack && particles_.size() < capacity) {
            emitOne();
            emitCarry_ -= 1;
        }
        // A full emitter does not bank particles to burst out when room frees up.
        emitCarry_ = std::min(emitCarry_, 1.f);
    }
    if (c.duration >= 0 && elapsed_ >= c.duration - kCountSlack) active_ = false;
}

void ParticleEmitter::emitOne() {
    const ParticleConfig& c = *config_;
    auto spread = [this](float variance) {
        // Uniform in [-variance, variance], from our own generator.
        const float unit = static_cast<float>(rng_() / 4294967295.0);
        return variance * (unit * 2 - 1);
    };
    Particle p{};
    p.pos = source_ + Vec2(spread(c.sourceVariance.x), spread(c.sourceVariance.y));
    const float radians = (c.angle + spread(c.angleVariance)) * kPi / 180.f;
    const float speed = c.speed + spread(c.speedVariance);
    p.vel = Vec2(std::cos(radians), std::sin(radians)) * speed;
    p.life = std::max(0.f, c.life + spread(c.lifeVariance));
    p.size0 = std::max(0.f, c.startSize + spread(c.startSizeVariance));
    p.size1 = c.finishSize < 0 ? p.size0 : std::max(0.f, c.finishSize + spread(c.finishSizeVariance));
    p.rot0 = c.rotationStart + spread(c.rotationStartVariance);
    p.rot1 = c.rotationEnd + spread(c.rotationEndVariance);
    for (int i = 0; i < 4; ++i) {
        p.c0[i] = clamp01(c.startColor[i] + spread(c.startColorVariance[i]));
        p.c1[i] = clamp01(c.finishColor[i] + spread(c.finishColorVariance[i]));
    }
    particles_.push_back(p);
}

}  // namespace engine
