#pragma once
// Every frame of a headless run, as it ends, written to one file as raw pixels: RGB, 3 bytes a
// pixel, rows top first, one whole frame after the other at the run's 30 frames a second, all of
// the first frame's size. The file is usually a pipe into a video encoder (scripts/video.sh).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace automation {

class FrameRecording {
public:
    /// Opens `path` (replaced) and has `renderer` hand over every frame; a file that cannot be
    /// opened gives one log line and no recording, and the run goes on.
    FrameRecording(engine::Renderer& renderer, const std::string& path);
    ~FrameRecording();
    FrameRecording(const FrameRecording&) = delete;
    FrameRecording& operator=(const FrameRecording&) = delete;

    bool active() const { return file_ != nullptr; }
    /// Appends the frame drawn last to the file.
    void writeLatest();
    unsigned long long framesWritten() const { return written_; }

private:
    void keep(const std::uint8_t* rgb, int width, int height);

    engine::Renderer& renderer_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<std::uint8_t> latest_;
    int width_ = 0, height_ = 0;
    bool toldResized_ = false;
    unsigned long long written_ = 0;
};

}  // namespace automation
