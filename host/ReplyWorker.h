#pragma once
// The host's own thread. A phone's host calls the game back from its own thread, so the desktop
// host does the same: every reply (and every settings write the host makes) is a job run here.
//
// Headless runs want the same frames every time, so a worker can hold its jobs until `flush`:
// the runner calls it after each frame and waits, which keeps the host's work out of the middle
// of a frame. In a window nobody flushes and jobs run as soon as they are posted.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class ReplyWorker {
public:
    explicit ReplyWorker(bool holdUntilFlush);
    /// Runs the jobs already posted, then stops the thread.
    ~ReplyWorker();
    ReplyWorker(const ReplyWorker&) = delete;
    ReplyWorker& operator=(const ReplyWorker&) = delete;

    /// Queues `job` for the host's thread (any thread may post).
    void post(std::function<void()> job);
    /// Releases held jobs and waits until every job posted before the call has run. A job that
    /// posts another one (a reply that makes the game send a message) is waited for as well.
    /// Must not be called from the host's thread itself.
    void flush();
    std::thread::id threadId() const { return thread_.get_id(); }
    /// Where there are no threads (a web page), the jobs posted so far run here, on the main loop,
    /// between frames; elsewhere the host's thread runs them and this does nothing.
    void runPosted();

private:
    void loop();

    const bool hold_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> held_, ready_;
    bool busy_ = false;
    int flushers_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
