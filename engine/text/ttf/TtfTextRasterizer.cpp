#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/ttf/FontLocator.h"
#include "engine/text/ttf/TtfText.h"

namespace eng {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One line in white with coverage as alpha, as bytes R G B A; null for an
// empty line.
SurfacePtr renderLine(TTF_Font* font, const std::string& line) {
    if (line.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, line.c_str(), white));
    if (!drawn) {
        logWarn("could not draw text \"%s\": %s", line.c_str(), TTF_GetError());
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void blit(SDL_Surface& line, Image& into, int x, int y) {
    SDL_LockSurface(&line);
    const auto* src = static_cast<const uint8_t*>(line.pixels);
    int w = std::min(line.w, into.width - x), h = std::min(line.h, into.height - y);
    for (int row = 0; row < h; ++row)
        std::memcpy(&into.rgba[(static_cast<size_t>(y + row) * into.width + x) * 4],
                    src + static_cast<size_t>(row) * line.pitch, static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(&line);
}

// Fonts stay open for the life of the rasteriser, one per (file, face, size).
class TtfTextRasterizer : public TextRasterizer {
public:
    TtfTextRasterizer() : ready_(TTF_Init() == 0) {
        if (!ready_) logWarn("text drawing unavailable: %s", TTF_GetError());
    }
    ~TtfTextRasterizer() override {
        std::set<TTF_Font*> open;
        for (auto& entry : fonts_)
            if (entry.second) open.insert(entry.second);
        for (TTF_Font* font : open) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }

    Ref<Texture> render(TextureCache& cache, const std::string& text, const std::string& family, float size,
                        int hAlign) override {
        int px = std::max(1, static_cast<int>(std::lround(size)));
        TTF_Font* font = ready_ ? open(locator_.find(family), px) : nullptr;
        if (!font) return nullTextRasterizer().render(cache, text, family, size, hAlign);

        std::vector<std::string> lines = splitLines(text);
        std::vector<SurfacePtr> drawn;
        int width = 0;
        for (const std::string& line : lines) {
            drawn.push_back(renderLine(font, line));
            if (drawn.back()) width = std::max(width, drawn.back()->w);
        }
        int skip = TTF_FontLineSkip(font);
        Image image;
        image.width = width;
        image.height = TTF_FontHeight(font) + skip * static_cast<int>(lines.size() - 1);
        // transparent white, so filtering at the glyph edges does not darken them
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        for (size_t i = 0; i < image.rgba.size(); i += 4) std::memset(&image.rgba[i], 255, 3);
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i]) continue;
            int slack = width - drawn[i]->w;
            int x = hAlign == 1 ? slack / 2 : hAlign == 2 ? slack : 0;
            blit(*drawn[i], image, x, skip * static_cast<int>(i));
        }
        std::string name = strFormat("text %s %d %d: %s", family.c_str(), px, hAlign, text.c_str());
        return cache.fromImage(name, image);
    }

private:
    // A font that cannot be opened or draws nothing (a truncated file opens,
    // then fails at every glyph) is replaced by the system sans font, with
    // one warning per file.
    TTF_Font* open(const FontFile& file, int px, bool fallingBack = false) {
        if (file.path.empty()) return nullptr;
        auto key = std::make_tuple(file.path, file.index, px);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        std::string why;
        TTF_Font* font = nullptr;
        const std::string* bytes = fontBytes(file.path, why);
        if (!bytes) {
        } else if (!(font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                                px, file.index))) {
            why = TTF_GetError();
        } else if (!drawsText(font)) {
            why = "it draws no text (damaged or cut short)";
            TTF_CloseFont(font);
            font = nullptr;
        }
        if (!font) {
            const bool warn = warnedFonts_.insert(file.path).second;
            const FontFile& sans = locator_.find("sans-serif");
            if (warn) {
                logWarn("could not use font %s: %s%s", file.path.c_str(), why.c_str(),
                        !fallingBack && !sans.path.empty() && sans.path != file.path
                            ? strFormat("; using %s instead", sans.path.c_str()).c_str()
                            : "");
            }
            if (!fallingBack && sans.path != file.path) font = open(sans, px, true);
        }
        fonts_.emplace(key, font);
        return font;
    }

    // A font file's bytes, read once: every size of it reads from them
    // while it is open. Null (and why) when it cannot be read.
    const std::string* fontBytes(const std::string& path, std::string& why) {
        auto it = fontFiles_.find(path);
        if (it == fontFiles_.end()) {
            std::string bytes;
            if (!Assets::read(path, FileKind::Font, bytes, &why)) return nullptr;
            it = fontFiles_.emplace(path, std::move(bytes)).first;
        }
        return &it->second;
    }

    // A cut-short font opens and draws, but every glyph is empty: a probe
    // must leave ink.
    static bool drawsText(TTF_Font* font) {
        SurfacePtr probe = renderLine(font, "Ag");
        if (!probe) return false;
        SDL_LockSurface(probe.get());
        bool ink = false;
        for (int y = 0; y < probe->h && !ink; ++y) {
            const auto* row = static_cast<const uint8_t*>(probe->pixels) + static_cast<size_t>(y) * probe->pitch;
            for (int x = 0; x < probe->w && !ink; ++x) ink = row[x * 4 + 3] != 0;
        }
        SDL_UnlockSurface(probe.get());
        return ink;
    }

    bool ready_;
    FontLocator locator_;
    std::map<std::string, std::string> fontFiles_;                  // by path; outlives the fonts, closed first
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // fallbacks appear twice
    std::set<std::string> warnedFonts_;
};

}  // namespace

std::unique_ptr<TextRasterizer> makeTtfTextRasterizer() { return std::make_unique<TtfTextRasterizer>(); }

}  // namespace eng
