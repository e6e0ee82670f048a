/*
 * Carries the game's sound requests to a replaceable back end and traces each one. File names are
 * resolved to paths for the back end, while the trace keeps the name the game asked for. The
 * current track name and volume are remembered here, because the later stop, pause, resume and
 * volume lines report them too.
 */
#include <engine/Audio.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Trace.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The back end gets "" for a name found nowhere, and plays nothing for it.
std::string resolveSound(const std::string& file) {
    std::string path = Files::instance().resolve(file);
    if (path.empty()) reportMissing("file", file, "audio");
    return path;
}

void traceMusic(const char* op, const std::string& file, float volume) {
    trace::Event("music").text("op", op).text("file", file).number("volume", volume).emit();
}

}  // namespace

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    log.push_back({"playMusic", path, loop, 0});
}
void RecordingAudio::stopMusic() { log.push_back({"stopMusic", "", false, 0}); }
void RecordingAudio::pauseMusic() { log.push_back({"pauseMusic", "", false, 0}); }
void RecordingAudio::resumeMusic() { log.push_back({"resumeMusic", "", false, 0}); }
void RecordingAudio::setMusicVolume(float v) { log.push_back({"setMusicVolume", "", false, v}); }
// Pitch, pan and gain are left out of the log. An empty path is still logged but returns 0 and
// uses up no id.
int RecordingAudio::playEffect(const std::string& path, bool loop, float, float, float) {
    log.push_back({"playEffect", path, loop, 0});
    return path.empty() ? 0 : ++lastEffect_;
}
void RecordingAudio::stopAllEffects() { log.push_back({"stopAllEffects", "", false, 0}); }

Audio::Audio() : backend_(std::make_unique<SilentAudio>()) {}

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null selects the silent back end, so backend_ is always set and the calls below need no
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Kept after a stop and even when the file is not found, so later trace lines can still name
    // the track last asked for.
    music_ = file;
    backend_->playMusic(resolveSound(file), loop);
    // The loop flag is what a recording of the run needs to play the track as long as the game did.
    trace::Event("music").text("op", "play").text("file", music_).number("volume", volume_).flag("loop", loop).emit();
}

void Audio::stopMusic() {
    backend_->stopMusic();
    traceMusic("stop", music_, volume_);
}

void Audio::pauseMusic() {
    backend_->pauseMusic();
    traceMusic("pause", music_, volume_);
}

void Audio::resumeMusic() {
    backend_->resumeMusic();
    traceMusic("resume", music_, volume_);
}

void Audio::setMusicVolume(float volume) {
    // NaN is caught first because clamp would let it through: its comparisons with NaN are all
    // false. Otherwise 1.5 becomes 1 and -0.2 becomes 0, and both the back end and the trace get
    // the limited value.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(volume_);
    traceMusic("volume", music_, volume_);
}

int Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The id is the back end's own. Pitch, pan and gain are passed on as given and do not appear
    // in the trace line.
    int id = backend_->playEffect(resolveSound(file), loop, pitch, pan, gain);
    trace::Event("effect").text("file", file).flag("loop", loop).emit();
    return id;
}

void Audio::stopAllEffects() {
    backend_->stopAllEffects();
    trace::Event("stopEffects").emit();
}

}  // namespace engine
