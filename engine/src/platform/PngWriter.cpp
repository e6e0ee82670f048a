#include "PngWriter.h"

#include <engine/WholeFile.h>

#include <SDL.h>
#include <zlib.h>

#include <engine/Threading.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::platform {
namespace {

// One deflate stream is the whole cost of a frame's file, so the rows are cut into strips
// deflated side by side; a strip smaller than this is not worth a thread.
constexpr int kMinRowsPerStrip = 64;
constexpr unsigned kMaxStrips = 8;
constexpr std::uint8_t kSubFilter = 1;
constexpr std::size_t kLargestPicture = std::size_t(1) << 28;  // pixels

void putU32(std::string& out, std::uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void appendChunk(std::string& out, const char* type, std::string_view data) {
    putU32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    putU32(out, std::uint32_t(crc32(0, typed, uInt(out.size() - start))));
}

struct Strip {
    int firstRow = 0;
    int rowCount = 0;
    std::vector<Bytef> filtered;
    std::string deflated;
    uLong adler = 0;
    uLong length = 0;  // filtered bytes, for joining the checksums
    bool ok = false;
};

// "Sub" filtering (each byte less the one a pixel to its left) turns the long runs of one colour
// in game frames into zeros, which the fastest deflate level packs well; it needs no other row, so
// strips are independent.
void filterRows(const PixelRows& rows, int firstRow, int rowCount, std::vector<Bytef>& filtered) {
    const std::size_t rowBytes = 1 + std::size_t(rows.width) * 3;
    filtered.resize(rowBytes * std::size_t(rowCount));
    const int step = rows.bytesPerPixel;
    for (int r = 0; r < rowCount; ++r) {
        const std::uint8_t* src = rows.pixels + std::size_t(firstRow + r) * std::size_t(rows.pitch);
        Bytef* out = filtered.data() + std::size_t(r) * rowBytes;
        *out++ = kSubFilter;
        std::uint8_t left[3] = {0, 0, 0};
        for (int x = 0; x < rows.width; ++x, src += step) {
            for (int c = 0; c < 3; ++c) {
                *out++ = Bytef(src[c] - left[c]);
                left[c] = src[c];
            }
        }
    }
}

// A raw deflate of the strip's rows. All but the last strip end on a byte boundary without ending
// the stream, so the strips laid end to end are one valid stream.
void deflateStrip(const PixelRows& rows, Strip& strip, bool last) {
    std::vector<Bytef>& filtered = strip.filtered;
    filterRows(rows, strip.firstRow, strip.rowCount, filtered);
    strip.length = uLong(filtered.size());
    strip.adler = adler32(adler32(0, nullptr, 0), filtered.data(), uInt(filtered.size()));

    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    strip.deflated.resize(deflateBound(&z, uLong(filtered.size())) + 16);
    z.next_in = filtered.data();
    z.avail_in = uInt(filtered.size());
    z.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    z.avail_out = uInt(strip.deflated.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    strip.deflated.resize(z.total_out);
    deflateEnd(&z);
}

// The strips' buffers are kept from one picture to the next: fresh ones of this size are new
// mappings each time, and faulting their pages in cost a third of a shot. Only for frames up to
// this size, which come one after another; a photo is rare and four times larger, and keeping its
// buffers would hold some 15 MiB for the rest of the run.
constexpr std::size_t kLargestKeptPicture = std::size_t(1) << 20;  // pixels
std::mutex keptStripsInUse;
std::vector<Strip> keptStrips;

void cutIntoStrips(int height, std::vector<Strip>& strips) {
    const unsigned cores = kHasThreads ? std::max(1u, std::thread::hardware_concurrency()) : 1u;
    const int count = int(std::clamp<unsigned>(unsigned(height / kMinRowsPerStrip), 1u, std::min(cores, kMaxStrips)));
    strips.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Strip& strip = strips[static_cast<std::size_t>(i)];
        strip.firstRow = height * i / count;
        strip.rowCount = height * (i + 1) / count - strip.firstRow;
        strip.ok = false;
    }
}

std::string header(const PixelRows& rows) {
    std::string ihdr;
    putU32(ihdr, std::uint32_t(rows.width));
    putU32(ihdr, std::uint32_t(rows.height));
    // 8 bits a channel, colour without alpha, deflate, adaptive filtering, not interlaced.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    return ihdr;
}

// Why `rows` cannot be written, or "" when they can.
std::string rowsProblem(const PixelRows& rows) {
    if (!rows.pixels || rows.width <= 0 || rows.height <= 0 ||
        (rows.bytesPerPixel != 3 && rows.bytesPerPixel != 4) || rows.pitch < rows.width * rows.bytesPerPixel) {
        return "no pixels to write";
    }
    // One IDAT chunk and zlib's 32-bit counts hold the whole picture; a frame is far smaller.
    if (std::size_t(rows.width) * std::size_t(rows.height) > kLargestPicture) return "picture too large to write";
    return "";
}

// The file around a raw deflate stream of the filtered rows: the zlib wrapper (a header for the
// fastest level, and the checksum of all the filtered bytes) in one IDAT chunk.
std::string pngFile(const PixelRows& rows, const std::string& deflated, uLong adler) {
    std::string idat("\x78\x01", 2);
    idat += deflated;
    putU32(idat, std::uint32_t(adler));
    std::string out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header(rows));
    appendChunk(out, "IDAT", idat);
    appendChunk(out, "IEND", {});
    return out;
}

}  // namespace

bool encodePng(const PixelRows& rows, std::string& out, std::string& why) {
    why = rowsProblem(rows);
    if (!why.empty()) return false;
    // Two pictures written at once (never in the game itself) simply do not share the buffers.
    std::unique_lock<std::mutex> keeping(keptStripsInUse, std::defer_lock);
    if (std::size_t(rows.width) * std::size_t(rows.height) <= kLargestKeptPicture) (void)keeping.try_lock();
    std::vector<Strip> ownStrips;
    std::vector<Strip>& strips = keeping.owns_lock() ? keptStrips : ownStrips;
    cutIntoStrips(rows.height, strips);
    std::vector<std::thread> helpers;
    std::size_t nextOnThisThread = 1;
    try {
        for (; nextOnThisThread < strips.size(); ++nextOnThisThread)
            helpers.emplace_back(deflateStrip, std::cref(rows), std::ref(strips[nextOnThisThread]),
                                 nextOnThisThread + 1 == strips.size());
    } catch (const std::system_error&) {
        // No thread to be had: the strips left are deflated here instead.
    }
    deflateStrip(rows, strips[0], strips.size() == 1);
    for (std::size_t i = nextOnThisThread; i < strips.size(); ++i)
        deflateStrip(rows, strips[i], i + 1 == strips.size());
    for (std::thread& t : helpers) t.join();

    std::string deflated;
    uLong adler = strips[0].adler;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        if (!strips[i].ok) {
            why = "compression failed";
            return false;
        }
        if (i > 0) adler = adler32_combine(adler, strips[i].adler, z_off_t(strips[i].length));
        deflated += strips[i].deflated;
    }
    out = pngFile(rows, deflated, adler);
    return true;
}

struct PngInSteps::Stream {
    z_stream z{};
    bool open = false;
    uLong adler = adler32(0, nullptr, 0);
    std::vector<Bytef> filtered;
    std::string deflated;
};

PngInSteps::PngInSteps(const PixelRows& rows) : rows_(rows), stream_(new Stream) {
    why_ = rowsProblem(rows);
    if (!why_.empty()) {
        finished_ = true;
        return;
    }
    stream_->open = deflateInit2(&stream_->z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    if (!stream_->open) {
        why_ = "compression failed";
        finished_ = true;
        return;
    }
    const uLong filteredSize = uLong((1 + std::size_t(rows.width) * 3) * std::size_t(rows.height));
    stream_->deflated.resize(deflateBound(&stream_->z, filteredSize) + 16);
    stream_->z.next_out = reinterpret_cast<Bytef*>(stream_->deflated.data());
    stream_->z.avail_out = uInt(stream_->deflated.size());
}

PngInSteps::~PngInSteps() {
    if (stream_->open) deflateEnd(&stream_->z);
    delete stream_;
}

bool PngInSteps::advance(std::size_t bytes) {
    if (finished_) return true;
    const std::size_t rowBytes = 1 + std::size_t(rows_.width) * 3;
    const int rowCount = std::clamp(int(bytes / rowBytes), 1, rows_.height - nextRow_);
    filterRows(rows_, nextRow_, rowCount, stream_->filtered);
    nextRow_ += rowCount;
    const bool last = nextRow_ == rows_.height;
    z_stream& z = stream_->z;
    stream_->adler = adler32(stream_->adler, stream_->filtered.data(), uInt(stream_->filtered.size()));
    z.next_in = stream_->filtered.data();
    z.avail_in = uInt(stream_->filtered.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (last ? result != Z_STREAM_END : (result != Z_OK || z.avail_in != 0)) {
        why_ = "compression failed";
        finished_ = true;
        return true;
    }
    if (!last) return false;
    stream_->deflated.resize(z.total_out);
    file_ = pngFile(rows_, stream_->deflated, stream_->adler);
    ok_ = finished_ = true;
    return true;
}

bool writePngFile(SDL_Surface* surface, const std::string& path, Flush flush) {
    if (!surface) {
        SDL_SetError("no frame to write");
        return false;
    }
    SDL_Surface* converted = nullptr;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        if (!converted) return false;
        surface = converted;
    }
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock && SDL_LockSurface(surface) != 0) {
        if (converted) SDL_FreeSurface(converted);
        return false;
    }
    const PixelRows rows{static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h,
                         surface->pitch, surface->format->BytesPerPixel};
    std::string bytes, why;
    const bool ok = encodePng(rows, bytes, why) && replaceWholeFile(path, bytes, why, flush);
    if (mustLock) SDL_UnlockSurface(surface);
    if (converted) SDL_FreeSurface(converted);
    if (!ok) SDL_SetError("%s", why.c_str());
    return ok;
}

}  // namespace engine::platform
