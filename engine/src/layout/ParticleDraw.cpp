// Particles as one batch of triangles. A textured emitter draws a rotated quad per particle; one
// without a picture draws a soft dot: a fan whose rim fades to nothing.
#include "ParticleConfig.h"

#include <engine/Particles.h>

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kDotRim = 8;  // rim points of a soft dot

float lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Tint {
    std::uint8_t r, g, b, a;
};

Tint tintOf(const float (&c0)[4], const float (&c1)[4], float t, const DrawState& state) {
    auto channel = [&](int i, std::uint8_t cascade) {
        return static_cast<std::uint8_t>(std::lround(lerp(c0[i], c1[i], t) * cascade));
    };
    return {channel(0, state.color.r), channel(1, state.color.g), channel(2, state.color.b),
            channel(3, state.opacity)};
}

Vertex vertexAt(Vec2 p, Tint tint, float u, float v) {
    Vertex out;
    out.x = p.x, out.y = p.y;
    out.r = tint.r, out.g = tint.g, out.b = tint.b, out.a = tint.a;
    out.u = u, out.v = v;
    return out;
}

}  // namespace

void ParticleEmitter::buildMesh(const DrawState& state) {
    vertices_.clear();
    indices_.clear();
    const bool textured = texture_.get() != nullptr;
    for (const Particle& p : particles_) {
        const float t = p.life > 0 ? std::min(p.age / p.life, 1.f) : 1.f;
        const float half = lerp(p.size0, p.size1, t) * 0.5f;
        // Degrees are clockwise on screen; with y up that is a negative mathematical angle.
        const float radians = -lerp(p.rot0, p.rot1, t) * kPi / 180.f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        auto at = [&](float x, float y) { return p.pos + Vec2(x * cs - y * sn, x * sn + y * cs); };
        const Tint tint = tintOf(p.c0, p.c1, t, state);
        const int first = static_cast<int>(vertices_.size());
        if (textured) {
            vertices_.push_back(vertexAt(at(-half, half), tint, 0, 0));
            vertices_.push_back(vertexAt(at(half, half), tint, 1, 0));
            vertices_.push_back(vertexAt(at(half, -half), tint, 1, 1));
            vertices_.push_back(vertexAt(at(-half, -half), tint, 0, 1));
            for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
            continue;
        }
        vertices_.push_back(vertexAt(p.pos, tint, 0.5f, 0.5f));
        const Tint rim{tint.r, tint.g, tint.b, 0};
        for (int k = 0; k < kDotRim; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / kDotRim;
            vertices_.push_back(vertexAt(at(half * std::cos(a), half * std::sin(a)), rim, 0.5f, 0.5f));
            indices_.push_back(first);
            indices_.push_back(first + 1 + k);
            indices_.push_back(first + 1 + (k + 1) % kDotRim);
        }
    }
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) {
    if (particles_.empty()) return;
    // Particles already stand in world space, so the node's own transform is not applied; its
    // cascaded tint and opacity still are.
    buildMesh(state);
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()),
                           config_->additive ? Blend::Additive : Blend::Alpha);
}

}  // namespace engine
