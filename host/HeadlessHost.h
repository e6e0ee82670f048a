#pragma once
// The host of headless runs. It keeps every message the game sends. By default it answers
// nothing: a script decides what the host says (its `reply` lines). With the automatic policy it
// behaves exactly as the desktop host does (banner report after the delay, the videos' replies,
// photo copies, and the cards drawn into shots), on virtual time.
#include "DesktopHost.h"

#include <bridge/HostBridge.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

enum class HostPolicy { Script, Auto };

class HeadlessHost : public bridge::HostPort {
public:
    /// `desktop` configures the automatic policy (its replies are always held until `flush`).
    explicit HeadlessHost(HostPolicy policy, DesktopHostOptions desktop = {});
    ~HeadlessHost() override;

    void send(const std::string& json) override;
    /// Every message sent so far, in order.
    std::vector<std::string> messages() const;
    /// After each frame: waits until the host's replies of that frame have reached the game.
    void flush();
    HostPolicy policy() const { return policy_; }
    /// The desktop host behind the automatic policy (nullptr for scripted runs).
    DesktopHost* desktop() { return desktop_.get(); }

private:
    HostPolicy policy_;
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
    std::unique_ptr<DesktopHost> desktop_;
};

}  // namespace host
