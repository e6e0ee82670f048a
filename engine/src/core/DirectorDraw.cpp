// What the director draws each frame, the overlay, and screen captures.
#include <engine/Director.h>
#include <engine/Trace.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Texture.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void drawTree(Renderer& renderer, Node* root) {
    if (!root) return;
    static std::vector<std::pair<Node*, DrawState>> order;  // reused: no allocation per frame
    Node::collectDrawOrder(root, order);
    for (auto& [node, state] : order) node->draw(renderer, state);
}

}  // namespace

void Director::draw(Renderer& renderer) {
    // Pictures asked for since the last frame (a sprite made in an update) are taken in first.
    TextureCache::instance().finishLoading();
    renderer.beginFrame({0, 0, 0});
    Scene* shown = running_;
    float veil = 0;
    if (fadeTotal_ > 0 && fadeLeft_ > 0) {
        const float progress = std::clamp(1 - fadeLeft_ / fadeTotal_, 0.0f, 1.0f);
        if (progress < 0.5f) {
            if (outgoing_) shown = outgoing_;
            veil = progress * 2;
        } else {
            veil = (1 - progress) * 2;
        }
    }
    drawTree(renderer, shown);
    if (veil > 0)
        renderer.fillRect({0, 0, design_.width, design_.height}, {0, 0, 0},
                          static_cast<std::uint8_t>(std::lround(veil * 255)));
    // A photo is of the game alone: the host's banners and cards are not part of it, as on a phone
    // where they are views of their own above the game.
    // Once per frame a capture is waiting for; not again while a drawn one is being written.
    if (std::any_of(captures_.begin(), captures_.end(), [](const Capture& c) { return !c.drawn; })) {
        renderer.keepFrame();
    }
    drawTree(renderer, overlay_);
    for (Capture& c : captures_) c.drawn = true;
}

void Director::setOverlay(Node* overlay) {
    if (overlay == overlay_) return;
    Node* old = overlay_;
    overlay_ = overlay;
    if (overlay) {
        overlay->retain();
        overlay->onEnter();
        overlay->onEnterTransitionDidFinish();
    }
    if (old) {
        // Kept as it is (actions and all) in case its owner shows it again.
        if (old->isRunning()) old->onExit();
        old->release();
    }
}

void Director::captureScreen(const std::string& path,
                             std::function<void(bool, const std::string&)> done) {
    captures_.push_back({path, std::move(done), false});
}

void Director::finishCaptures(const std::function<bool(const std::string&)>& writePng) {
    finishCaptures(std::function<CaptureWriting(const std::string&)>([&writePng](const std::string& path) {
        return writePng && writePng(path) ? CaptureWriting::Done : CaptureWriting::Failed;
    }));
}

void Director::finishCaptures(const std::function<CaptureWriting(const std::string&)>& write) {
    while (!captures_.empty() && captures_.front().drawn) {
        const CaptureWriting result = write ? write(captures_.front().path) : CaptureWriting::Failed;
        if (result == CaptureWriting::Going) return;
        Capture c = std::move(captures_.front());
        captures_.erase(captures_.begin());
        const bool ok = result == CaptureWriting::Done;
        // The file's own name: the folder differs from run to run.
        const std::size_t slash = c.path.find_last_of('/');
        trace::Event("capture")
            .text("file", slash == std::string::npos ? c.path : c.path.substr(slash + 1))
            .flag("ok", ok)
            .emit();
        if (c.done) c.done(ok, c.path);
    }
}

}  // namespace engine
