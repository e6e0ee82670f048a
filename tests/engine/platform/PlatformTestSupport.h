#pragma once
// Shared pieces of the platform tests: a scratch folder, pictures made on the spot, pixels of a
// saved frame, and a clean director around each test.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Texture.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace platform_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// Within 3 per channel: GL and software blending round differently.
inline bool closeTo(Rgb got, Rgb wanted) {
    constexpr int kTolerance = 3;
    return std::abs(got.r - wanted.r) <= kTolerance && std::abs(got.g - wanted.g) <= kTolerance &&
           std::abs(got.b - wanted.b) <= kTolerance;
}

/// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("moonvale-platform-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// A picture of `w` x `h` pixels cut into four quadrants of the given colours (top left, top
/// right, bottom left, bottom right), written as a PNG.
inline std::string writeQuadrantPng(const std::string& path, int w, int h, Rgb topLeft, Rgb topRight,
                                    Rgb bottomLeft, Rgb bottomRight) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [s](int x, int y, int fw, int fh, Rgb c) {
        SDL_Rect r{x, y, fw, fh};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    };
    fill(0, 0, w / 2, h / 2, topLeft);
    fill(w / 2, 0, w - w / 2, h / 2, topRight);
    fill(0, h / 2, w / 2, h - h / 2, bottomLeft);
    fill(w / 2, h / 2, w - w / 2, h - h / 2, bottomRight);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

inline std::string writeSolidPng(const std::string& path, int w, int h, Rgb c) {
    return writeQuadrantPng(path, w, h, c, c, c, c);
}

/// A PNG read back for its pixels.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    /// Pixel at (x, y), origin top left.
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

/// Log lines of the test, and a fresh director and texture cache around it.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::autoreleasePool::drain();
        engine::destroyCurrentView();
        engine::TextureCache::instance().removeAll();
        engine::setLogSink(nullptr);
    }
    std::size_t linesContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }

    ScratchFolder scratch;
    std::vector<std::string> logLines;
};

}  // namespace platform_test
