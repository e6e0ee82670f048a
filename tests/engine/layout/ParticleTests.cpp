// Particle emitters over virtual time: how many live, where they are, how they are drawn, and
// that they leave the C library's random sequence alone.
#include "LayoutTestSupport.h"

#include <engine/Particles.h>
#include <engine/Texture.h>

#include <cstdlib>
#include <map>
#include <sstream>

using namespace engine;

namespace moonvale::test {
namespace {

using Keys = std::map<std::string, std::string>;  // key -> "<real>..</real>" or other value

// Values go in as ready XML, so a test can pass an integer, a flag or deliberate nonsense as
// easily as a real.
std::string plist(const Keys& keys) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys) out << "\t<key>" << key << "</key>\n\t" << value << "\n";
    out << "</dict>\n</plist>\n";
    return out.str();
}

std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }

class ParticleTest : public LayoutTest {
protected:
    // Each call writes a file of its own. An emitter kept out of the scene has no parent to hold
    // it, so the caller must take a reference before the next frame ends.
    ParticleEmitter* emitter(const Keys& keys, bool addToScene = true) {
        const std::string file = unique("fx.plist");
        write(file, plist(keys));
        ParticleEmitter* e = ParticleEmitter::create(file);
        if (addToScene) scene_->addChild(e);
        return e;
    }
    // Speed 0 keeps particles where they were born; what remains to be seen is how many there are
    // and where they started.
    static Keys steady(double rate, double life) {
        return {{"emissionRate", real(rate)}, {"particleLifespan", real(life)}, {"speed", real(0)}};
    }
    // The mean of a quad's four corners. It suits textured particles only, as a particle without a
    // picture has nine vertices.
    static Vec2 centre(const RecordingRenderer::Batch& batch, std::size_t particle) {
        Vec2 sum;
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = batch.vertices[particle * 4 + i];
            sum += Vec2(v.x, v.y);
        }
        return sum * 0.25f;
    }
};

TEST_F(ParticleTest, CountsFollowRateDurationLifeAndCapacity) {
    // At 7.5 a second, 2 seconds make 15, which comes out only if the fraction left by each frame
    // is kept. With 10 a second and a life of 0.55, those aged about 0 to 0.5 remain, which is 6.
    // Emitting 30 a second for 0.5 seconds makes 15. With no rate given, 20 particles over a life
    // of 2 seconds make 10 a second.
    struct Case {
        const char* name;
        Keys keys;
        double seconds;
        std::size_t live;
        bool active;
    } cases[] = {
        {"steady", steady(10, 5), 1.0, 10, true},
        {"fractions carry over", steady(7.5, 5), 2.0, 15, true},
        {"old ones die", steady(10, 0.55), 2.0, 6, true},
        {"capacity", {{"emissionRate", real(100)}, {"maxParticles", "<integer>5</integer>"}, {"particleLifespan", real(9)}}, 1.0, 5, true},
        {"duration ends emission", {{"emissionRate", real(30)}, {"duration", real(0.5)}, {"particleLifespan", real(10)}}, 2.0, 15, false},
        {"rate from capacity and life", {{"maxParticles", "<integer>20</integer>"}, {"particleLifespan", real(2)}}, 1.0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitter* e = emitter(c.keys);
        Director::instance().advance(c.seconds);
        EXPECT_EQ(e->liveParticles(), c.live);
        EXPECT_EQ(e->isActive(), c.active);
        // An emitter left in the scene would go on running through the cases that follow.
        e->removeFromParent();
    }
    // The log is not cleared between cases, so this holds for every row.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinish) {
    ParticleEmitter* e = emitter(steady(10, 1.5));
    Director::instance().advance(1.0);
    ASSERT_EQ(e->liveParticles(), 10u);
    e->stop();
    EXPECT_FALSE(e->isActive());
    // At 1.3 seconds even the oldest particle is younger than its life of 1.5.
    Director::instance().advance(0.3);
    EXPECT_EQ(e->liveParticles(), 10u);  // none new, none old enough to go
    // The last particle was born by second 1.0 and is gone by 2.5; the clock now reaches 2.8.
    Director::instance().advance(1.5);
    EXPECT_EQ(e->liveParticles(), 0u);
}

TEST_F(ParticleTest, RestartClearsAndEmitsAgain) {
    // Emission ends after 1 second with 10 particles, and their life of 5 keeps them all there at
    // second 2.
    ParticleEmitter* e = emitter({{"emissionRate", real(10)}, {"duration", real(1)}, {"particleLifespan", real(5)}});
    Director::instance().advance(2.0);
    ASSERT_EQ(e->liveParticles(), 10u);
    ASSERT_FALSE(e->isActive());
    e->restart();
    EXPECT_EQ(e->liveParticles(), 0u);
    EXPECT_TRUE(e->isActive());
    // Half a second at 10 a second gives 5, so restarting began the duration anew and left no old
    // particles in the count.
    Director::instance().advance(0.5);
    EXPECT_EQ(e->liveParticles(), 5u);
}

TEST_F(ParticleTest, NothingHappensUntilItRunsAndStopBeforeEnteringHolds) {
    // Held here while outside the scene: the frame's end would free them otherwise.
    RefPtr<ParticleEmitter> waiting = emitter(steady(10, 5), false);
    RefPtr<ParticleEmitter> stopped = emitter(steady(10, 5), false);
    // Stopped before it has ever run: entering the scene later must not set it going again.
    stopped->stop();
    // This second passes outside the scene and must not be made up for later: after the next one,
    // waiting has 10 particles and not 20.
    Director::instance().advance(1.0);
    EXPECT_EQ(waiting->liveParticles(), 0u);
    scene_->addChild(waiting.get());
    scene_->addChild(stopped.get());
    Director::instance().advance(1.0);
    EXPECT_EQ(waiting->liveParticles(), 10u);
    EXPECT_EQ(stopped->liveParticles(), 0u);
    EXPECT_FALSE(stopped->isActive());
}

TEST_F(ParticleTest, ParticlesStayInWorldSpaceWhenTheEmitterMoves) {
    write("dot_8x8.png", "");
    Node* holder = Node::create();
    // The parent is moved too, so world positions differ from the emitter's own: 50 + 50 across
    // and 0 + 100 up give (100, 100).
    holder->setPosition(50, 0);
    scene_->addChild(holder);
    const std::string file = unique("trail.plist");
    write(file, plist({{"emissionRate", real(10)}, {"particleLifespan", real(5)}, {"speed", real(0)},
                       {"textureFileName", "<string>dot_8x8.png</string>"}}));
    ParticleEmitter* e = ParticleEmitter::create(file);
    e->setPosition(50, 100);
    holder->addChild(e);
    Director::instance().advance(0.5);
    // Five particles exist by now. The move may affect only where the next five are born.
    e->setPosition(450, 400);
    Director::instance().advance(0.5);

    RecordingRenderer renderer;
    e->draw(renderer, {e->getNodeToWorldTransform(), 255, {}});
    ASSERT_EQ(renderer.batches.size(), 1u);
    const auto& batch = renderer.batches[0];
    // Ten particles with four corners each.
    ASSERT_EQ(batch.vertices.size(), 40u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The first five stay where they were born, at (100, 100). The later five start at 450 +
        // 50 and 400 + 0, which is (500, 400).
        const Vec2 expected = i < 5 ? Vec2(100, 100) : Vec2(500, 400);
        EXPECT_NEAR(centre(batch, i).x, expected.x, 1e-3);
        EXPECT_NEAR(centre(batch, i).y, expected.y, 1e-3);
    }
}

TEST_F(ParticleTest, DrawsEveryParticleInOneCall) {
    write("spark_16x16.png", "");
    struct Case {
        const char* name;
        Keys extra;
        int verticesEach, indicesEach;
        bool textured;
        Blend blend;
    } cases[] = {
        {"textured quads", {{"textureFileName", "<string>spark_16x16.png</string>"}}, 4, 6, true, Blend::Alpha},
        {"additive", {{"textureFileName", "<string>spark_16x16.png</string>"}, {"blendAdditive", "<true/>"}}, 4, 6, true, Blend::Additive},
        {"soft dots without a picture", {}, 9, 24, false, Blend::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keys keys = steady(10, 5);
        keys.insert(c.extra.begin(), c.extra.end());
        // Half alpha is about 127 of 255, and drawing at opacity 128 halves it again to about 64,
        // the value checked below.
        keys["startColorAlpha"] = real(0.5);
        ParticleEmitter* e = emitter(keys);
        Director::instance().advance(1.0);
        RecordingRenderer renderer;
        e->draw(renderer, {e->getNodeToWorldTransform(), 128, {}});
        // All ten particles share one texture and blend, so more than one batch would mean
        // needless draw calls.
        ASSERT_EQ(renderer.batches.size(), 1u);
        const auto& batch = renderer.batches[0];
        EXPECT_EQ(batch.vertices.size(), 10u * c.verticesEach);
        EXPECT_EQ(batch.indices.size(), 10u * c.indicesEach);
        EXPECT_EQ(batch.texture != nullptr, c.textured);
        EXPECT_EQ(batch.blend, c.blend);
        // The newest particle has barely aged: half alpha under half opacity.
        EXPECT_NEAR(batch.vertices[9u * c.verticesEach].a, 64, 2);
        if (!c.textured) {
            // A particle's first vertex is the centre of the dot and the following ones are its
            // rim. Alpha 0 there makes the dot fade out softly.
            EXPECT_EQ(batch.vertices[9u * c.verticesEach + 1].a, 0);  // the dot's rim
        }
        e->removeFromParent();
    }
}

// Angles are in degrees, counted from the right towards the top, and y grows upwards, so a
// negative gravity pulls down.
TEST_F(ParticleTest, MotionFollowsAngleSpeedAndGravity) {
    struct Case {
        const char* name;
        Keys keys;
        Vec2 direction;
    } cases[] = {
        {"angle 0 goes right", {{"angle", real(0)}, {"speed", real(100)}}, {1, 0}},
        {"angle 90 goes up", {{"angle", real(90)}, {"speed", real(100)}}, {0, 1}},
        {"gravity pulls", {{"speed", real(0)}, {"gravityy", real(-200)}}, {0, -1}},
    };
    write("dot_8x8.png", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keys keys = c.keys;
        // With room for one particle and a life of 5 seconds, the particle drawn at index 0 is the
        // first one born, and it has had nearly the whole second to move.
        keys["maxParticles"] = "<integer>1</integer>";
        keys["emissionRate"] = real(30);
        keys["particleLifespan"] = real(5);
        keys["textureFileName"] = "<string>dot_8x8.png</string>";
        ParticleEmitter* e = emitter(keys);
        e->setPosition(480, 320);
        Director::instance().advance(1.0);
        RecordingRenderer renderer;
        e->draw(renderer, {});
        ASSERT_EQ(renderer.batches.size(), 1u);
        const Vec2 moved = centre(renderer.batches[0], 0) - Vec2(480, 320);
        // The distance covered along the expected direction. Speed 100 gives a little under 100
        // units, and so does gravity 200 over a second (half of 200 times the time squared), so 50
        // leaves room for the time before birth.
        EXPECT_GT(moved.x * c.direction.x + moved.y * c.direction.y, 50);
        // The sideways part of the movement, which has to be nearly zero.
        EXPECT_NEAR(moved.x * c.direction.y - moved.y * c.direction.x, 0, 1e-2);
        e->removeFromParent();
    }
}

TEST_F(ParticleTest, SameFileGivesTheSameParticles) {
    const Keys keys = {{"emissionRate", real(20)}, {"speedVariance", real(50)}, {"angleVariance", real(180)},
                       {"sourcePositionVariancex", real(30)}, {"textureFileName", "<string>dot_8x8.png</string>"}};
    write("dot_8x8.png", "");
    // One fixed name, since both emitters must read the same file; emitter() would write a new one
    // for each.
    write("same.plist", plist(keys));
    ParticleEmitter* one = ParticleEmitter::create("same.plist");
    ParticleEmitter* two = ParticleEmitter::create("same.plist");
    scene_->addChild(one);
    scene_->addChild(two);
    Director::instance().advance(1.0);
    RecordingRenderer a, b;
    one->draw(a, {});
    two->draw(b, {});
    ASSERT_EQ(a.batches.size(), 1u);
    ASSERT_EQ(b.batches.size(), 1u);
    ASSERT_EQ(a.batches[0].vertices.size(), b.batches[0].vertices.size());
    bool spread = false;
    for (std::size_t i = 0; i < a.batches[0].vertices.size(); ++i) {
        // Compared without a tolerance: with the same file and the same frames, both emitters must
        // go through the very same random values.
        EXPECT_EQ(a.batches[0].vertices[i].x, b.batches[0].vertices[i].x);
        spread = spread || a.batches[0].vertices[i].x != a.batches[0].vertices[0].x;
    }
    EXPECT_TRUE(spread);
}

// Game code may depend on its own rand() sequence, so the emitter has to draw its variances from
// somewhere else.
TEST_F(ParticleTest, LeavesTheCLibraryRandomSequenceAlone) {
    std::srand(7);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    // Seeding again replays the recorded sequence. One number is taken before the emitter works
    // and two after, so a single rand() call inside it would shift the second and third.
    std::srand(7);
    const int first = std::rand();
    ParticleEmitter* e = emitter({{"emissionRate", real(60)}, {"angleVariance", real(90)}, {"speedVariance", real(40)},
                                  {"particleLifespanVariance", real(0.5)}});
    Director::instance().advance(1.0);
    // Restarting is included because it too must not reseed or use the shared sequence.
    e->restart();
    Director::instance().advance(0.5);
    const int second = std::rand();
    const int third = std::rand();
    // Without live particles no variance would have been drawn, and the comparison would show
    // nothing.
    ASSERT_GT(e->liveParticles(), 0u);
    EXPECT_EQ(first, expected[0]);
    EXPECT_EQ(second, expected[1]);
    EXPECT_EQ(third, expected[2]);
}

TEST_F(ParticleTest, ToleratesWhatItDoesNotRead) {
    // An XML comment before a value is passed over, and the array and data under keys that are not
    // used cause no line. The four bad numbers each fall back to their default.
    ParticleEmitter* e = emitter({
        {"emissionRate", real(10)},
        {"particleLifespan", "<!-- a note --><real>5</real>"},
        {"shape", "<array><real>1</real><real>2</real></array>"},
        {"textureImageData", "<data>iVBORw0KGgo=</data>"},
        {"speed", "<real>fast</real>"},
        // Numbers no float holds would make lives, sizes and colours infinite or NaN.
        {"particleLifespanVariance", "<real>1e300</real>"},
        {"startParticleSize", "<real>inf</real>"},
        {"startColorRed", "<real>nan</real>"},
    });
    Director::instance().advance(1.0);
    // 10 a second for one second: the rate and life beside the bad values were still read, and no
    // faulty variance cut a life short.
    EXPECT_EQ(e->liveParticles(), 10u);
    // Exactly four lines, so the unused keys and the XML comment were not reported.
    ASSERT_EQ(logs_.size(), 4u);
    for (const char* key : {"speed", "particleLifespanVariance", "startParticleSize", "startColorRed"})
        EXPECT_EQ(logsWith({key, "default kept"}).size(), 1u) << key;
}

// A file counts as a whole or not at all. "unclosed.plist" holds a complete emissionRate of 10,
// yet nothing is emitted, because its dict never ends.
TEST_F(ParticleTest, BrokenOrMissingFileEmitsNothingWithOneLine) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: not written
    } cases[] = {
        {"cut.plist", "<plist><dict><key>emissionRate</key><real>10"},
        {"nodict.plist", "<plist><array></array></plist>"},
        {"unclosed.plist", "<plist><dict><key>emissionRate</key><real>10</real>"},
        {"absent.plist", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs_.clear();
        const std::string file = unique(c.name);
        if (c.text) write(file, c.text);
        ParticleEmitter* e = ParticleEmitter::create(file);
        scene_->addChild(e);
        // A second of running time, so that an emitter falling back on defaults would have had
        // time to show particles.
        Director::instance().advance(1.0);
        EXPECT_EQ(e->liveParticles(), 0u);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_EQ(logs_[0].rfind("particles: " + file + ": ", 0), 0u) << logs_[0];
        RecordingRenderer renderer;
        e->draw(renderer, {});
        // With nothing alive, the renderer is not called at all, not even with an empty batch.
        EXPECT_TRUE(renderer.batches.empty());
        e->removeFromParent();
    }
}

}  // namespace
}  // namespace moonvale::test
