// Small value types: points, sizes, rectangles, colours and 2D affine transforms.
// Units are design units unless a name says pixels. y grows upwards.
#pragma once
#include <cstdint>

namespace eng {

struct Point {
    float x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(Point o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Point o) const { return !(*this == o); }
};

struct Extent {
    float w = 0, h = 0;
    constexpr Extent() = default;
    constexpr Extent(float pw, float ph) : w(pw), h(ph) {}
    constexpr bool operator==(Extent o) const { return w == o.w && h == o.h; }
    constexpr bool operator!=(Extent o) const { return !(*this == o); }
};

struct Rect {
    Point origin;  // bottom-left corner
    Extent size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.w; }
    float maxY() const { return origin.y + size.h; }
    Point centre() const { return {origin.x + size.w * 0.5f, origin.y + size.h * 0.5f}; }
    // Edges count as inside.
    bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
};

// An 8-bit colour without alpha: the tint of a node (white = untinted).
struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Rgb() = default;
    constexpr Rgb(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(Rgb o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Rgb o) const { return !(*this == o); }
    static constexpr Rgb white() { return {255, 255, 255}; }
    static constexpr Rgb black() { return {0, 0, 0}; }
    static constexpr Rgb yellow() { return {255, 255, 0}; }
};

// A float colour with alpha, 0..1 each (particles, clear colours).
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Rgba() = default;
    constexpr Rgba(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 2D affine transform:  x' = a*x + c*y + tx ;  y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    static Affine translation(float x, float y) {
        Affine t;
        t.tx = x;
        t.ty = y;
        return t;
    }
    static Affine scaling(float sx, float sy) {
        Affine t;
        t.a = sx;
        t.d = sy;
        return t;
    }
    // Rotation by `degreesClockwise` (positive turns clockwise on screen, y up).
    static Affine rotation(float degreesClockwise);

    // this ∘ o : applies o first, then this.
    Affine operator*(const Affine& o) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const;
    // Axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
};

}  // namespace eng
