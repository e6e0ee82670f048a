#include "DecodePool.h"

#include "ClearEdges.h"
#include "InkOutline.h"
#include "OpaquePictures.h"
#include "PngFile.h"

#include <SDL_image.h>

#include <engine/Threading.h>

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine::platform {

namespace {

// More workers than this only fight over memory bandwidth.
constexpr int kMostWorkers = 8;

// The cores this process may run on (a pinned run gets fewer than the machine has).
int usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// Pixels in a format every renderer takes as it is, so the main thread's upload only copies.
// Whether they are opaque is judged first: a picture without an alpha channel answers at once,
// where after widening every pixel would have to be read.
SDL_Surface* decodeFile(const std::string& path, bool& opaque, std::string& problem) {
    SDL_Surface* loaded = decodePngFile(path, problem);
    if (!loaded) return nullptr;
    opaque = surfaceIsOpaque(loaded);
    const Uint32 format = loaded->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) problem = std::string("its pixels cannot be converted (") + SDL_GetError() + ")";
    return converted;
}

}  // namespace

DecodedPicture::~DecodedPicture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void DecodedPicture::run() {
    if (started_.exchange(true)) return;
    bool opaque = false;
    std::string problem;
    SDL_Surface* surface = decodeFile(path_, opaque, problem);
    std::vector<SDL_FPoint> outline;
    std::optional<SDL_Color> plain;
    if (opaque) {
        plain = plainColour(surface);
    } else {
        colourClearEdges(surface);
        outline = inkOutline(surface);
    }
    std::lock_guard lock(mutex_);
    surface_ = surface;
    opaque_ = opaque;
    outline_ = std::move(outline);
    plain_ = plain;
    problem_ = std::move(problem);
    done_ = true;
    doneSignal_.notify_all();
}

bool DecodedPicture::isDone() {
    std::lock_guard lock(mutex_);
    return done_;
}

SDL_Surface* DecodedPicture::take() {
    run();  // nothing when a worker has it already
    std::unique_lock lock(mutex_);
    // While a worker finishes this one, the waiting thread takes on the pictures queued behind it.
    while (!done_) {
        lock.unlock();
        const bool helped = DecodePool::instance().runQueued();
        lock.lock();
        if (!helped) doneSignal_.wait(lock, [this] { return done_; });
    }
    SDL_Surface* surface = surface_;
    surface_ = nullptr;
    return surface;
}

DecodePool& DecodePool::instance() {
    static DecodePool pool;
    return pool;
}

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<DecodedPicture> DecodePool::decode(const std::string& path) {
    auto picture = std::make_shared<DecodedPicture>(path);
    // Without threads the picture is decoded when it is taken.
    if constexpr (!kHasThreads) return picture;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) startWorkers();
        queue_.push_back(picture);
    }
    wake_.notify_one();
    return picture;
}

void DecodePool::startWorkers() {
    // SDL_image sets up its PNG reader on first use; done here once, not raced by the workers.
    IMG_Init(IMG_INIT_PNG);
    // SDL shares one pixel-format record among all surfaces of a format and frees it with the
    // last one. Made here before any worker exists and never let go, the records of the formats
    // pictures decode to are not made or freed on one thread while read on another.
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                                SDL_PIXELFORMAT_BGR24})
        SDL_AllocFormat(format);
    // The main thread decodes too while it waits, so one core is left to it.
    const int count = std::clamp(usableCores() - 1, 1, kMostWorkers);
    for (int i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

bool DecodePool::runQueued() {
    std::shared_ptr<DecodedPicture> picture;
    {
        std::lock_guard lock(mutex_);
        while (!picture && !queue_.empty()) {
            picture = queue_.front().lock();
            queue_.pop_front();
        }
    }
    if (!picture) return false;
    picture->run();
    return true;
}

void DecodePool::work() {
    for (;;) {
        std::shared_ptr<DecodedPicture> picture;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            picture = queue_.front().lock();
            queue_.pop_front();
        }
        if (picture) picture->run();
    }
    // SDL keeps an error message per thread (a failed decode sets one); only SDL's own threads
    // free theirs by themselves.
    SDL_TLSCleanup();
}

}  // namespace engine::platform
