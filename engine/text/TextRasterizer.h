// Text seam: turns a string in a font family and size into an image. The
// real back-end (text/ttf) finds the family through fontconfig and draws
// with SDL2_ttf; the null one only measures.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // White text on transparent, lines separated by '\n', aligned within the
    // block. Returns a texture from `cache` whose size is the text's size.
    virtual Ref<Texture> render(TextureCache& cache, const std::string& text, const std::string& family, float size,
                                int hAlign) = 0;
};

// Measures roughly (0.55 x size per character, 1.2 x size per line).
TextRasterizer& nullTextRasterizer();

}  // namespace eng
