#pragma once
// Picture files decoded on worker threads, so a scene's pictures decode side by side while its
// node tree is built. The main thread takes each result when it uploads; one no worker has
// started yet it decodes itself rather than sit idle.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::platform {

/// One picture file being decoded. Whoever holds it owns the result; dropping it calls the work
/// off if no thread has started on it.
class DecodedPicture {
public:
    explicit DecodedPicture(std::string path) : path_(std::move(path)) {}
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    /// The pixels, ready for a texture (nullptr when the file could not be decoded); waits for a
    /// worker that has started on it. The caller owns the surface.
    SDL_Surface* take();
    /// Whether every pixel taken is fully opaque (judged on the decoding thread, before the pixels
    /// are widened to the upload format); valid once `take` has returned.
    bool isOpaque() const { return opaque_; }
    /// Its one colour, for an opaque picture of a single colour (OpaquePictures.h); valid once
    /// `take` has returned.
    const std::optional<SDL_Color>& plain() const { return plain_; }
    /// The outline of its ink (InkOutline.h), found on the decoding thread too; valid once `take`
    /// has returned.
    const std::vector<SDL_FPoint>& outline() const { return outline_; }
    /// Why there are no pixels (PngFile.h), for the log line; valid once `take` has returned.
    const std::string& problem() const { return problem_; }
    /// Whether the decoding is over (take would not wait).
    bool isDone();
    /// Decodes unless another thread has already started: workers call it.
    void run();

private:
    std::string path_;
    std::atomic<bool> started_{false};
    std::mutex mutex_;
    std::condition_variable doneSignal_;
    bool done_ = false;
    SDL_Surface* surface_ = nullptr;
    bool opaque_ = false;
    std::optional<SDL_Color> plain_;
    std::vector<SDL_FPoint> outline_;
    std::string problem_;
};

class DecodePool {
public:
    /// The pool all loaders share; its workers start with the first picture.
    static DecodePool& instance();
    ~DecodePool();

    /// Queues `path` for decoding.
    std::shared_ptr<DecodedPicture> decode(const std::string& path);
    /// Decodes the next queued picture on the calling thread; false when none is waiting.
    bool runQueued();

private:
    DecodePool() = default;
    void startWorkers();
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    // Weak: a picture dropped before a worker reaches it costs nothing.
    std::deque<std::weak_ptr<DecodedPicture>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine::platform
