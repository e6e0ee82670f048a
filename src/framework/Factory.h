#pragma once
// How every scene and popup comes to be. The layer factory builds the object and runs its set-up
// (`init`, with whatever arguments the class's own factory passes on); a failed set-up frees the
// object again, a good one is handed to the autorelease pool, so the scene graph owns it as soon
// as a parent adds it. The scene factories wrap such a layer as the only child of a new scene.
//
// A class built here keeps its constructor protected and names `friend struct
// framework::LayerFactory;`.
#include <engine/Scene.h>

#include <new>
#include <utility>

namespace framework {

struct LayerFactory {
    template <class T, class... Args>
    static T* create(Args&&... args) {
        T* layer = new (std::nothrow) T();
        if (!layer) return nullptr;
        if (!layer->init(std::forward<Args>(args)...)) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
};

/// A new layer of class T after its set-up, autoreleased; nullptr when the set-up fails.
template <class T, class... Args>
T* createLayer(Args&&... args) {
    return LayerFactory::create<T>(std::forward<Args>(args)...);
}

/// `scene` holding `layer` as its only child; nullptr (the scene left to the pool) without a layer.
inline engine::Scene* wrapInScene(engine::Scene* scene, engine::Node* layer) {
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

/// A plain scene holding a new layer of class T.
template <class T>
engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    return wrapInScene(scene, createLayer<T>());
}

/// The same with a scene that owns a physics world (for scenes that put an edge box around the
/// screen).
template <class T>
engine::Scene* createSceneWithPhysics() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    return wrapInScene(scene, createLayer<T>());
}

}  // namespace framework
