#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Texture.h>

namespace engine {

namespace {
std::unique_ptr<View>& heldView() {
    static std::unique_ptr<View> view;
    return view;
}
}  // namespace

View* currentView() { return heldView().get(); }

void setCurrentView(std::unique_ptr<View> view) {
    if (view) Director::instance().setFrameSize(view->pixelSize());
    heldView() = std::move(view);
}

bool resizeCurrentView(Size pixels) {
    View* view = currentView();
    if (!view) {
        logLine("platform", "no view to resize");
        return false;
    }
    if (!view->resize(pixels)) return false;
    Director::instance().setFrameSize(view->pixelSize());
    return true;
}

void destroyCurrentView() {
    if (!heldView()) return;
    // The cache's pictures belong to the renderer that goes now.
    TextureCache::instance().removeAll();
    heldView().reset();
}

void drawFrame() {
    View* view = currentView();
    if (!view) return;
    Renderer& renderer = view->renderer();
    Director& director = Director::instance();
    renderer.beginFrame(Color3B{0, 0, 0});
    director.draw(renderer);
    renderer.endFrame();
    // A photo is the whole design area at the pictures' own resolution, whatever the screen, so it
    // fits the snapshot frame the same way on every device and is never stretched.
    const Size design = director.getDesignSize();
    const int width = static_cast<int>(design.width * kContentScale);
    const int height = static_cast<int>(design.height * kContentScale);
    director.finishCaptures(std::function<Director::CaptureWriting(const std::string&)>(
        [&renderer, width, height](const std::string& path) { return renderer.writePhoto(path, width, height); }));
}

}  // namespace engine
