/*
 * Does the 2D arithmetic for points, rectangles and affine transforms. In a transform, a and b
 * carry the x axis, c and d the y axis, and tx and ty the move.
 */
#include <engine/Geometry.h>

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Rectangles that merely share an edge or corner count as intersecting.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

// Applies f first and then this one: a move by 10 after a scale by 2 takes x = 3 to 6 and then to
// 16.
AffineTransform AffineTransform::after(const AffineTransform& f) const {
    AffineTransform r;
    r.a = a * f.a + c * f.b;
    r.b = b * f.a + d * f.b;
    r.c = a * f.c + c * f.d;
    r.d = b * f.c + d * f.d;
    r.tx = a * f.tx + c * f.ty + tx;
    r.ty = b * f.tx + d * f.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A node scaled to nothing has no inverse; identity keeps conversions harmless.
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return identity();
    // For scale 2 and tx 10, det is 4 and the new tx is -2 * 10 / 4 = -5, so 16 maps back to 8 - 5
    // = 3.
    const float k = 1.0f / det;
    AffineTransform r;
    r.a = d * k;
    r.b = -b * k;
    r.c = -c * k;
    r.d = a * k;
    r.tx = (c * ty - d * tx) * k;
    r.ty = (b * tx - a * ty) * k;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.maxX(), r.maxY()}), apply({r.minX(), r.maxY()})};
    // Rotation or a negative scale can make any corner the smallest, so all four are compared.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
