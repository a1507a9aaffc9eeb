// Colours as doubles 0..1 and the pack's wedding palette.
#pragma once
#include <cstdint>

typedef struct _cairo cairo_t;

namespace art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba hex(uint32_t rgb, double a = 1.0) {
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

Rgba mix(Rgba a, Rgba b, double t);
// k < 0 darkens towards black, k > 0 lightens towards white; alpha kept.
Rgba shade(Rgba c, double k);
Rgba withAlpha(Rgba c, double a);
// The outline colour of a fill: a darker, slightly richer shade.
Rgba inkOf(Rgba c);
void setColor(cairo_t* cr, Rgba c);

namespace pal {
constexpr Rgba marigold = hex(0xF6A21E);
constexpr Rgba saffron = hex(0xFF7F1F);
constexpr Rgba henna = hex(0x8A3B1C);
constexpr Rgba rani = hex(0xE8308C);
constexpr Rgba magenta = hex(0xB5176B);
constexpr Rgba emerald = hex(0x1F9D6B);
constexpr Rgba royal = hex(0x2F56C4);
constexpr Rgba gold = hex(0xEDBE3A);
constexpr Rgba ivory = hex(0xFFF5E1);
constexpr Rgba cream = hex(0xFBE6C4);
constexpr Rgba rose = hex(0xD9436A);
constexpr Rgba maroon = hex(0x7E1632);
constexpr Rgba leaf = hex(0x3E9B3A);
constexpr Rgba teal = hex(0x1E8C93);
constexpr Rgba plum = hex(0x6A2C5E);
constexpr Rgba white = hex(0xFFFFFF);
constexpr Rgba black = hex(0x000000);
constexpr Rgba skin = hex(0xC98A5E);
constexpr Rgba skinLight = hex(0xE0AA7E);
constexpr Rgba skinShadow = hex(0xA86C45);
constexpr Rgba hair = hex(0x2B1710);
constexpr Rgba sky = hex(0xBFE3F2);
}  // namespace pal

}  // namespace art
