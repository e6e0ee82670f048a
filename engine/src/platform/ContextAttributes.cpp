/*
 * Holds one process-wide set of OpenGL context attributes until a window is about to be made.
 * Setting replaces the stored copy without touching SDL, so a change has no effect until the set
 * is applied again.
 */
#include "ContextAttributes.h"

#include <SDL.h>

namespace engine::platform {

namespace {
ContextAttributes& wanted() {
    static ContextAttributes attributes;
    return attributes;
}
}  // namespace

void setWantedContextAttributes(const ContextAttributes& attributes) { wanted() = attributes; }

void applyWantedContextAttributes() {
    const ContextAttributes& a = wanted();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    // SDL wants both a buffer switch and a count: 4 samples gives 1 and 4.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples);
}

}  // namespace engine::platform
