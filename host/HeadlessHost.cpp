/*
 * Records each message the game sends and, under the automatic policy, passes it on to an owned
 * desktop host. Scripted runs have no such host, so `flush` does nothing there.
 */
#include "HeadlessHost.h"

namespace host {

HeadlessHost::HeadlessHost(HostPolicy policy, DesktopHostOptions desktop) : policy_(policy) {
    if (policy_ == HostPolicy::Auto) {
        desktop.holdRepliesUntilFlush = true;
        desktop_ = std::make_unique<DesktopHost>(std::move(desktop));
        desktop_->attach();
    }
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::send(const std::string& json) {
    {
        std::lock_guard lock(mutex_);
        messages_.push_back(json);
    }
    // Forwarded after the lock is released, so the two hosts' locks are never nested.
    if (desktop_) desktop_->send(json);
}

std::vector<std::string> HeadlessHost::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

void HeadlessHost::flush() {
    if (desktop_) desktop_->flush();
}

}  // namespace host
