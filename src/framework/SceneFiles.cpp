#include "framework/SceneFiles.h"

#include <engine/Director.h>

#include <utility>

namespace framework {

namespace {

struct Waiting {
    SceneFiles files;
    SceneId scene = SceneId::None;
    std::function<void()> build;
    // Each wait asks at the end of every frame through a hook of its own (the director's hooks
    // go with a reset); a hook of a wait that is over asks nothing.
    unsigned wait = 0;
};

Waiting& state() {
    static Waiting waiting;
    return waiting;
}

void buildWhenReady(unsigned wait) {
    Waiting& w = state();
    if (wait != w.wait || !w.build || !sceneFilesReady(w.scene)) return;
    auto build = std::exchange(w.build, nullptr);
    if (w.files.waiting) w.files.waiting(false);
    build();
}

}  // namespace

void setSceneFiles(SceneFiles files) { state().files = std::move(files); }

bool sceneFilesReady(SceneId id) {
    const SceneFiles& files = state().files;
    return !files.ready || files.ready(id);
}

void whenSceneFilesReady(SceneId id, std::function<void()> build) {
    if (sceneFilesReady(id)) {
        build();
        return;
    }
    Waiting& w = state();
    const bool already = static_cast<bool>(w.build);
    const unsigned wait = ++w.wait;
    w.scene = id;
    w.build = std::move(build);
    engine::Director::instance().addFrameEndHook([wait] { buildWhenReady(wait); });
    if (!already && w.files.waiting) w.files.waiting(true);
}

}  // namespace framework
