#pragma once
// Particle emitters read from plist files (docs/formats.md). Particles live in world space and
// are drawn in one geometry call per emitter. Emitters use their own random generator, never the
// C library's rand(), so the game's own random choices keep their sequence.
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

struct ParticleConfig;  // parsed plist values

class ParticleEmitter : public Node {
public:
    /// Emitter of a plist file (asset name); a missing file gives an emitter that emits nothing
    /// (logged). It starts emitting when it enters, unless stopped first.
    static ParticleEmitter* create(const std::string& plistFile);
    /// Emitter without a file: emits nothing (a stand-in for a node a layout lacks).
    static ParticleEmitter* create();
    /// Clears the particles and starts emitting again from the beginning of its duration.
    void restart();
    /// Stops emitting; live particles finish their lives.
    void stop();
    bool isActive() const { return active_; }
    std::size_t liveParticles() const { return particles_.size(); }
    const std::string& file() const { return file_; }

    /// Starts the per-frame update (particles only age while the emitter is running).
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    std::string imageName() const override { return file_; }
    const char* typeName() const override { return "particle"; }
    static const char* placeholderType() { return "particle"; }

    ~ParticleEmitter() override;

protected:
    ParticleEmitter();
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    /// Reads `plistFile` into the configuration (a missing or broken file leaves it emitting nothing).
    void loadFile(const std::string& plistFile);

private:
    void update(float dt);
    void emitOne();
    void buildMesh(const DrawState& state);

    struct Particle {
        Vec2 pos, vel;
        float life, age, size0, size1, rot0, rot1;
        float c0[4], c1[4];
    };
    std::unique_ptr<ParticleConfig> config_;
    std::vector<Particle> particles_;
    RefPtr<Texture> texture_;
    std::string file_;
    std::mt19937 rng_;
    float emitCarry_ = 0, elapsed_ = 0;
    bool active_ = true;
    Vec2 source_;  // world point new particles start from this frame
    std::vector<Vertex> vertices_;  // reused every frame: drawing allocates nothing once warm
    std::vector<int> indices_;
};

}  // namespace engine
