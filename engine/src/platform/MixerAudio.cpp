// The SDL_mixer back end: one music stream and 32 effect channels, files cached by path.
#include "Mp3Length.h"

#include <engine/Log.h>
#include <engine/Platform.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int kEffectChannels = 32;

int mixerVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class MixerAudio : public AudioBackend {
public:
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) if (chunk) Mix_FreeChunk(chunk);
        for (auto& [path, music] : music_) if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        Mix_Music* music = loadMusic(path);
        if (!music) {
            Mix_HaltMusic();
            return;
        }
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            logLine("platform", "cannot play music %s: %s", path.c_str(), Mix_GetError());
        }
    }
    // Halting keeps the track in the cache, so playing it again needs no decoding of the file.
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float v) override { Mix_VolumeMusic(mixerVolume(v)); }

    int playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain) override {
        Mix_Chunk* chunk = loadChunk(path);
        if (!chunk) return 0;
        // Volume and panning go on the channel before it starts, not on its first mixed buffer.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return 0;  // every channel busy: the effect is dropped, as on a phone
        Mix_Volume(channel, mixerVolume(gain));
        const float p = std::clamp(pan, -1.0f, 1.0f);
        Mix_SetPanning(channel, Uint8(255 * std::min(1.0f, 1.0f - p)), Uint8(255 * std::min(1.0f, 1.0f + p)));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            logLine("platform", "cannot play effect %s: %s", path.c_str(), Mix_GetError());
            return 0;
        }
        return channel + 1;
    }
    void stopAllEffects() override { Mix_HaltChannel(-1); }

private:
    // A file that fails is remembered as failed: one log line, not one per play.
    Mix_Music* loadMusic(const std::string& path) {
        if (path.empty()) return nullptr;
        auto found = music_.find(path);
        if (found != music_.end()) return found->second;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) logLine("platform", "cannot load music %s: %s", path.c_str(), Mix_GetError());
        else reportCutShort("music", path);
        music_[path] = music;
        return music;
    }
    Mix_Chunk* loadChunk(const std::string& path) {
        if (path.empty()) return nullptr;
        auto found = chunks_.find(path);
        if (found != chunks_.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) logLine("platform", "cannot load effect %s: %s", path.c_str(), Mix_GetError());
        else reportCutShort("effect", path);
        chunks_[path] = chunk;
        return chunk;
    }

    // SDL_mixer takes a file cut short as a shorter sound without a word, so the loader says it.
    static void reportCutShort(const char* kind, const std::string& path) {
        if (const std::string problem = platform::mp3LengthProblem(path); !problem.empty())
            logLine("platform", "%s %s is cut short: it %s; it plays only as far as it goes", kind, path.c_str(),
                    problem.c_str());
    }

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine("platform", "no audio device: %s", SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        logLine("platform", "SDL_mixer has no MP3 support: %s", Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine("platform", "no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<MixerAudio>();
}

}  // namespace engine
