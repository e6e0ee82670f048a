/*
 * Sets up process-wide engine state for one test and puts it back afterwards. SetUp makes the
 * folder, points the file lookup, picture loader and log at the test, and then starts a scene.
 * TearDown lets go of the scene and its nodes first, then of the textures and the log, and deletes
 * the folder last. Tests share the singletons, so what one left behind would reach the next.
 */
#include "LayoutTestSupport.h"

#include <engine/Files.h>
#include <engine/Ref.h>
#include <engine/Texture.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace moonvale::test {

namespace {

/// "name_40x20.png" is 40 x 20 pixels; a name without a size is 2 x 2.
engine::Texture* fakePicture(const std::string& fullPath) {
    const std::string base = std::filesystem::path(fullPath).stem().string();
    int w = 2, h = 2;
    // "arm_40x20" gives 40 and 20. Where no number follows the last underscore, sscanf writes
    // nothing and the 2 x 2 stays.
    if (auto at = base.rfind('_'); at != std::string::npos) std::sscanf(base.c_str() + at + 1, "%dx%d", &w, &h);
    return engine::Texture::createFromHandle(nullptr, w, h, fullPath, {});
}

}  // namespace

void LayoutTest::SetUp() {
    char pattern[] = "/tmp/moonvale-layout-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    assetRoot_ = pattern;
    engine::Files::instance().setAssetRoot(assetRoot_);
    engine::Files::instance().clearSearchPaths();
    engine::TextureCache::instance().setLoader(fakePicture);
    engine::setLogSink([this](const std::string& line) { logs_.push_back(line); });
    // Misses are reported once, so without this a miss in an earlier test could silence the same
    // one here.
    engine::forgetReportedMissing();
    engine::Director::instance().reset();
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
}

void LayoutTest::TearDown() {
    engine::Director::instance().reset();
    engine::autoreleasePool::drain();
    engine::TextureCache::instance().removeAll();
    // The sink captures this fixture and must be gone before the fixture is destroyed.
    engine::setLogSink(nullptr);
    // With an error code, a folder that cannot be deleted does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(assetRoot_, ec);
}

void LayoutTest::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(assetRoot_) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string LayoutTest::unique(const std::string& base) {
    static int counter = 0;
    return std::to_string(++counter) + "-" + base;
}

std::vector<std::string> LayoutTest::logsWith(std::initializer_list<std::string> parts) const {
    std::vector<std::string> found;
    for (const std::string& line : logs_) {
        // A line has to contain all parts, in whatever order. An empty list matches every line.
        bool all = true;
        for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
        if (all) found.push_back(line);
    }
    return found;
}

void LayoutTest::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::instance().stepFrame();
}

}  // namespace moonvale::test
