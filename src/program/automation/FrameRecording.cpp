#include "program/automation/FrameRecording.h"

#include <engine/Log.h>
#include <engine/Renderer.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace automation {

FrameRecording::FrameRecording(engine::Renderer& renderer, const std::string& path)
    : renderer_(renderer), path_(path) {
    // An encoder that quits early must cost the recording, not the run: a write to its closed
    // pipe then fails with EPIPE instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        engine::logLine("automation", "cannot open %s for the frames (%s); no frames are written",
                        path.c_str(), std::strerror(errno));
        return;
    }
    renderer_.recordFrames([this](const std::uint8_t* rgb, int width, int height) { keep(rgb, width, height); });
}

FrameRecording::~FrameRecording() {
    renderer_.recordFrames(nullptr);
    if (file_ && std::fclose(file_) != 0)
        engine::logLine("automation", "the frames in %s did not all reach it (%s)", path_.c_str(),
                        std::strerror(errno));
}

void FrameRecording::keep(const std::uint8_t* rgb, int width, int height) {
    // An encoder reads frames of the size it was told; after a resize the run's last frame of that
    // size stands in for the others, so the recording keeps its timing.
    if (written_ > 0 && (width != width_ || height != height_)) {
        if (!toldResized_)
            engine::logLine("automation", "the screen is now %dx%d; %s goes on with its last %dx%d frame",
                            width, height, path_.c_str(), width_, height_);
        toldResized_ = true;
        return;
    }
    width_ = width;
    height_ = height;
    latest_.assign(rgb, rgb + std::size_t(width) * std::size_t(height) * 3);
}

void FrameRecording::writeLatest() {
    if (!file_) return;
    const std::size_t bytes = latest_.size();
    if (std::fwrite(latest_.data(), 1, bytes, file_) != bytes) {
        engine::logLine("automation", "cannot write frame %llu to %s (%s); the later frames are not written",
                        written_, path_.c_str(), std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
        return;
    }
    ++written_;
}

}  // namespace automation
