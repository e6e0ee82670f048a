#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = makeAutoreleased<Sprite>();
    s->setTexture(file);
    return s;
}

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

void Sprite::setTexture(const std::string& file) {
    // The name is kept even when the picture is missing, so dumps show what the code asked for.
    image_ = file;
    texture_ = TextureCache::instance().get(file);
    setContentSize(texture_ ? texture_->sizeInPoints() : Size{});
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    image_ = texture ? texture->path() : std::string();
    setContentSize(texture ? texture->sizeInPoints() : Size{});
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // A fully see-through picture changes no pixel, whatever its blend: it costs a software
    // renderer a whole quad of fill for nothing.
    if (!texture_ || state.opacity == 0) return;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    drawQuad(renderer, texture_.get(), state.world, getContentSize(), u0, v0, u1, v1, state.color,
             state.opacity, additive_ ? Blend::Additive : Blend::Alpha);
}

ProgressBar* ProgressBar::create(const std::string& file) {
    ProgressBar* p = makeAutoreleased<ProgressBar>();
    p->setTexture(file);
    return p;
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || percent_ <= 0 || state.opacity == 0) return;
    const float part = percent_ / 100;
    const Size size = getContentSize();
    float u0 = 0, u1 = part, v0 = 0, v1 = 1;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    drawQuad(renderer, texture_.get(), state.world, {size.width * part, size.height}, u0, v0, u1, v1,
             state.color, state.opacity, additive_ ? Blend::Additive : Blend::Alpha);
}

}  // namespace engine
