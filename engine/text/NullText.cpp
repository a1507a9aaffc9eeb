#include <cmath>

#include "engine/text/TextRasterizer.h"

namespace eng {
namespace {

// Measures only: 0.55 x size per character of the longest line and 1.2 x
// size per line; the image is transparent.
class NullTextRasterizer : public TextRasterizer {
public:
    Ref<Texture> render(TextureCache& cache, const std::string& text, const std::string& family, float size,
                        int hAlign) override {
        (void)family;
        (void)hAlign;
        int lines = text.empty() ? 0 : 1, longest = 0, current = 0;
        for (unsigned char ch : text) {
            if (ch == '\n') {
                ++lines;
                current = 0;
            } else if ((ch & 0xC0) != 0x80) {  // one per UTF-8 code point
                if (++current > longest) longest = current;
            }
        }
        Image img;
        img.width = static_cast<int>(std::ceil(0.55f * size * static_cast<float>(longest)));
        img.height = longest > 0 ? static_cast<int>(std::ceil(1.2f * size * static_cast<float>(lines))) : 0;
        if (img.width == 0) img.height = 0;
        img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
        return cache.fromImage("text:" + text, img);
    }
};

}  // namespace

TextRasterizer& nullTextRasterizer() {
    static NullTextRasterizer rasterizer;
    return rasterizer;
}

}  // namespace eng
