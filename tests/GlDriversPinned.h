#pragma once
// Mesa's GL drivers keep memory until they are unloaded, and SDL unloads them with its last GL
// window, many times in a test program. LeakSanitizer then finds that memory with no library left
// to name and reports it as ours. Loading the drivers once at start and pinning them (they stay
// until exit) keeps the leak check about the program's own code. Every test program that opens
// GL windows registers this environment once, in its GlDriversPinned.cpp.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>

namespace moonvale::test {

class GlDriversPinned : public ::testing::Environment {
public:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
                if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
                    dl_iterate_phdr(&pinIfGl, nullptr);
                    SDL_DestroyRenderer(renderer);
                }
                SDL_DestroyWindow(window);
            }
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

private:
    static bool isGlDriver(const char* path) {
        for (const char* part : {"_dri.so", "libEGL_mesa", "libGLX_mesa", "libgallium", "libLLVM", "libglapi"}) {
            if (std::strstr(path, part)) return true;
        }
        return false;
    }

    static int pinIfGl(dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && isGlDriver(info->dlpi_name)) {
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
    }
};

}  // namespace moonvale::test
