#pragma once
// A node that shows a picture. Its content size is the picture's size in points.
#include <engine/Node.h>
#include <engine/Texture.h>

namespace engine {

class Sprite : public Node {
public:
    /// Sprite of a picture (asset name or absolute path); a missing picture gives an empty sprite
    /// of size 0 (logged and traced by the cache).
    static Sprite* create(const std::string& file);
    /// Empty sprite without picture.
    static Sprite* create();
    /// Replaces the picture; the content size follows the new picture.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    /// Mirror horizontally / vertically when drawn.
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    /// Additive blending (glows).
    void setAdditive(bool a) { additive_ = a; }

    void draw(Renderer& renderer, const DrawState& state) override;
    std::string imageName() const override { return image_; }
    const char* typeName() const override { return "sprite"; }
    static const char* placeholderType() { return "sprite"; }

protected:
    Sprite();
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    RefPtr<Texture> texture_;
    std::string image_;
    bool flipX_ = false, flipY_ = false, additive_ = false;
};

/// A bar picture shown from its left edge up to a percentage of its width.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(const std::string& file);
    /// Percentage clamped to [0, 100].
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void draw(Renderer& renderer, const DrawState& state) override;
    const char* typeName() const override { return "progressbar"; }
    static const char* placeholderType() { return "progressbar"; }

protected:
    ProgressBar() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    float percent_ = 0;
};

}  // namespace engine
