#include "ReplyWorker.h"

#include <engine/Threading.h>

namespace host {

ReplyWorker::ReplyWorker(bool holdUntilFlush)
    : hold_(holdUntilFlush), thread_(engine::kHasThreads ? std::thread([this] { loop(); }) : std::thread()) {}

ReplyWorker::~ReplyWorker() {
    if constexpr (!engine::kHasThreads) {
        flush();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        for (auto& job : held_) ready_.push_back(std::move(job));
        held_.clear();
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ReplyWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // While someone flushes, new jobs (posted by a running job) belong to that flush.
        if (hold_ && flushers_ == 0) {
            held_.push_back(std::move(job));
            return;
        }
        ready_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void ReplyWorker::flush() {
    if constexpr (!engine::kHasThreads) {
        for (auto& job : held_) ready_.push_back(std::move(job));
        held_.clear();
        runPosted();
        return;
    }
    std::unique_lock lock(mutex_);
    ++flushers_;
    for (auto& job : held_) ready_.push_back(std::move(job));
    held_.clear();
    wake_.notify_all();
    idle_.wait(lock, [this] { return ready_.empty() && !busy_; });
    --flushers_;
}

void ReplyWorker::runPosted() {
    if constexpr (engine::kHasThreads) return;
    // A job that posts another one is followed by it in the same call, as on the host's thread.
    while (!ready_.empty()) {
        auto job = std::move(ready_.front());
        ready_.pop_front();
        job();
    }
}

void ReplyWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
        if (ready_.empty()) break;  // stopping with nothing left
        auto job = std::move(ready_.front());
        ready_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (ready_.empty()) idle_.notify_all();
    }
}

}  // namespace host
