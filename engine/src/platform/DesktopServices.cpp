// What the game asks of the desktop: opening links and the per-user folder.
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Trace.h>

#include <SDL.h>

namespace engine {

void openUrl(const std::string& url) {
    trace::Event("url").text("url", url).emit();
    // A headless run has nobody in front of it: the trace records the link and nothing opens.
    View* view = currentView();
    if (!view || !view->isWindow()) return;
    if (SDL_OpenURL(url.c_str()) != 0) logLine("platform", "no program opens %s", url.c_str());
}

std::string defaultWritablePath() {
    char* path = SDL_GetPrefPath("Pebblet", "Moonvale");
    if (!path) {
        logLine("platform", "no per-user folder (%s); writing beside the program", SDL_GetError());
        return "./";
    }
    std::string folder = path;
    SDL_free(path);
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace engine
