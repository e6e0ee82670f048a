#include "PngFile.h"

#include <engine/PngCheck.h>
#include <engine/Texture.h>

#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::platform {

namespace {

// The largest a picture of at most kMaxPictureSide pixels a side can be stored (16-bit RGBA, not
// compressed at all), and some room for its other chunks: a larger file is read no further.
constexpr long long kLargestPictureFile =
    8LL * kMaxPictureSide * kMaxPictureSide + 2LL * kMaxPictureSide + (1LL << 20);

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool readWhole(const std::string& path, std::string& bytes, std::string& problem) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        problem = "cannot be read (not a plain file)";
        return false;
    }
    const long size = std::ftell(file.get());
    if (size < 0 || size > kLargestPictureFile) {
        problem = size < 0 ? "cannot be read (not a plain file)" : "larger than any picture the game draws";
        return false;
    }
    std::rewind(file.get());
    bytes.resize(std::size_t(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        problem = "cannot be read whole";
        return false;
    }
    return true;
}

}  // namespace

std::string pictureSizeProblem(long long width, long long height) {
    if (width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide) return {};
    return "claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels; a picture has 1 to " +
           std::to_string(kMaxPictureSide) + " a side";
}

SDL_Surface* decodePngFile(const std::string& path, std::string& problem) {
    std::string bytes;
    if (!readWhole(path, bytes, problem)) return nullptr;
    problem = pngProblem(bytes);
    if (!problem.empty()) return nullptr;
    // Whole, so the header chunk is there: signature, length and type, then width and height.
    problem = pictureSizeProblem(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
    if (!problem.empty()) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) problem = std::string("its pixels do not decode (") + IMG_GetError() + ")";
    return surface;
}

}  // namespace engine::platform
