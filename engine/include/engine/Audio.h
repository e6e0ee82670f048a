#pragma once
// Background music (one track, looped or not, stop keeps it loaded, pause, resume, volume 0-1)
// and sound effects (each with a loop flag, stop all). The engine plays through a back end:
// SDL_mixer, a silent one when no audio device exists, or a recording one for tests. Every call
// is traced ("effect", "music", "stopEffects") with the file name as the caller gave it. A file
// that cannot be found logs once and the back end gets "" (it plays nothing).
//   {"ev":"effect","file":"click.mp3","loop":false}
//   {"ev":"music","op":"play"|"stop"|"pause"|"resume"|"volume","file":<current music>,"volume":1}
//   (a play also carries "loop")
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Full paths ("" when the file was not found: play nothing).
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
};

/// Records every call (tests read `log`). `op` is the method's name ("playMusic", "stopMusic",
/// "pauseMusic", "resumeMusic", "setMusicVolume", "playEffect", "stopAllEffects"); `file` is the
/// path the back end got, `loop` the loop flag of plays, `volume` the value of setMusicVolume.
/// Effects get ids 1, 2, 3, ...; an empty path plays nothing and gets 0.
class RecordingAudio : public AudioBackend {
public:
    struct Call { std::string op, file; bool loop = false; float volume = 0; };
    std::vector<Call> log;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    int playEffect(const std::string& path, bool loop, float, float, float) override;
    void stopAllEffects() override;

private:
    int lastEffect_ = 0;
};

/// Plays nothing.
class SilentAudio : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    int playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
};

class Audio {
public:
    static Audio& instance();
    /// Installs the back end (default: silent; nullptr: silent).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void playMusic(const std::string& file, bool loop);
    /// Stops the music, keeping it loaded so `resumeMusic` or a new play is quick.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Clamped to [0, 1].
    void setMusicVolume(float volume);
    float musicVolume() const { return volume_; }
    const std::string& currentMusic() const { return music_; }
    /// Plays an effect; returns its id (0 when nothing plays).
    int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
    void stopAllEffects();

private:
    Audio();
    std::unique_ptr<AudioBackend> backend_;
    float volume_ = 1;
    std::string music_;
};

}  // namespace engine
