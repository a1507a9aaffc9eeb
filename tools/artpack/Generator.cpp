/*
 * Makes the chosen assets on several threads, writes each to the output directory, then builds
 * what depends on the whole set. The workers share an atomic index, write thumbnails into slots of
 * their own and update the report under a mutex. After they have joined, the calling thread draws
 * the contact sheet from the thumbnails, packs the atlases and chooses the device formats. That
 * order matters: packing reads the finished PNGs, and the format step reads the index that packing
 * writes. Failures are gathered in the report, and only an output directory that cannot be created
 * ends the run early.
 */
#include "tools/artpack/Generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "tools/artpack/Atlas.h"
#include "tools/artpack/Formats.h"
#include "tools/artpack/audio/Mp3.h"
#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Png.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {
namespace {

constexpr int kThumb = 150;  // thumbnails fit a kThumb square
// A cell leaves 13 pixels on either side of a full thumbnail. Below it the two label baselines lie
// at 174 and 188, inside the height of 196, so a larger kThumb needs larger cells.
constexpr int kCellW = 176, kCellH = 196, kColumns = 8;

// width and height are the source canvas's own and are printed as the label; px holds the shrunk
// pixels and their size.
struct Thumb {
    std::string name;
    int width = 0, height = 0;
    Pixels px;
};

// The thumbnail of a set's image is as large as its 1x image's.
Thumb thumbnailOf(const std::string& name, const Canvas& src) {
    // The cap of 1 keeps small images from being enlarged. A 1000 x 500 canvas gets k = 0.15 and
    // becomes 150 x 75; a 1000 x 2 one would round to a height of 0, which the max below lifts to
    // 1.
    const double k =
        std::min(1.0, std::min(static_cast<double>(kThumb) / src.width(), static_cast<double>(kThumb) / src.height()));
    const int w = std::max(1, static_cast<int>(src.width() * k + 0.5));
    const int h = std::max(1, static_cast<int>(src.height() * k + 0.5));
    Canvas t(w, h, 1);
    // The surface has scale pixels per unit of width(), so that factor is divided out: k = 0.15 at
    // scale 2 draws at 0.075.
    cairo_scale(t.cr(), k / src.scale(), k / src.scale());
    cairo_set_source_surface(t.cr(), src.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source, and
    // again for each new one.
    cairo_pattern_set_filter(cairo_get_source(t.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(t.cr());
    return Thumb{name, src.width(), src.height(), t.pixels()};
}

bool writeText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose writes out what is still buffered, so its result counts as well. It stands first so
    // that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

void label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked width on cx, with y as the baseline. For width 40, bearing 2 and cx 100
    // the pen starts at 78, and the ink runs from 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    // The clip cuts off squares that reach over the edge; without save and restore it would also
    // cut everything drawn later.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.83, 0.83, 0.85);
    // Odd rows start one square further in, which makes the pattern alternate. The squares gather
    // in one path that is filled once.
    for (int j = 0; j * 10 < h; ++j)
        for (int i = (j % 2); i * 10 < w; i += 2) cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
    cairo_fill(cr);
    cairo_restore(cr);
}

bool writeContactSheet(const std::string& path, const std::vector<Thumb>& thumbs) {
    // Rounds up: 17 thumbnails need 3 rows. None gives 0 rows, and the sheet is then only its
    // header and margin.
    const int rows = static_cast<int>((thumbs.size() + kColumns - 1) / kColumns);
    const int header = 56;
    Canvas sheet(kColumns * kCellW + 16, header + rows * kCellH + 16, 1);
    cairo_t* cr = sheet.cr();
    setColor(cr, hex(0xFBF1DF));
    cairo_paint(cr);
    setColor(cr, pal::henna);
    label(cr, "Tarvelle art pack: " + std::to_string(thumbs.size()) + " images", sheet.width() / 2.0, 38, 24);
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const Thumb& t = thumbs[i];
        // Thumbnail 9 falls in column 1, row 1, so its cell starts at 184, 252. If it is 150 x 100
        // it is centred in the thumbnail square at 197, 283.
        const double cx = 8 + (i % kColumns) * kCellW, cy = header + (i / kColumns) * kCellH;
        const double ox = cx + (kCellW - t.px.width) / 2.0, oy = cy + 6 + (kThumb - t.px.height) / 2.0;
        // Drawn before the image, so that the squares show through wherever it is transparent.
        checkerboard(cr, ox, oy, t.px.width, t.px.height);
        Canvas img(t.px.width, t.px.height, 1);
        img.putPixels(t.px, 0, 0);
        cairo_set_source_surface(cr, img.surface(), ox, oy);
        cairo_paint(cr);
        setColor(cr, hex(0x4A2A1A));
        label(cr, t.name, cx + kCellW / 2.0, cy + kThumb + 24, 11);
        setColor(cr, hex(0x8A6A5A));
        label(cr, std::to_string(t.width) + " x " + std::to_string(t.height), cx + kCellW / 2.0, cy + kThumb + 38, 10);
    }
    return writePng(path, sheet.pixels());
}

}  // namespace

GenerateReport generatePack(const std::vector<Asset>& assets, const GenerateOptions& opt) {
    GenerateReport report;
    std::error_code ec;
    std::filesystem::create_directories(opt.outDir, ec);
    if (ec) {
        report.failed.push_back(opt.outDir + ": cannot create (" + ec.message() + ")");
        return report;
    }
    const int scale = static_cast<int>(opt.pixelsPerUnit);
    std::vector<const Asset*> todo;
    for (const Asset& a : assets)
        if (opt.only.empty() || a.name.find(opt.only) != std::string::npos) todo.push_back(&a);

    std::vector<Thumb> thumbs(todo.size());
    // Holds char because vector<bool> packs its flags into shared words, and workers setting
    // neighbouring ones would race. Both vectors get their full size before the threads start, so
    // each worker can write slot i without the lock.
    std::vector<char> isImage(todo.size(), 0);
    std::atomic<size_t> nextIndex{0};
    std::mutex lock;
    const auto work = [&] {
        for (size_t i = nextIndex++; i < todo.size(); i = nextIndex++) {
            const Asset& a = *todo[i];
            const std::string path = opt.outDir + "/" + a.name;
            // Made afresh for each asset from the seed and its name, so workers share no generator
            // state.
            Rng rng = Rng::forAsset(opt.seed, a.name);
            bool ok = false;
            // At other scales only images are made; sounds and texts are passed over, counted
            // neither as made nor as failed.
            if (scale != 1 && a.kind != AssetKind::Image) continue;
            switch (a.kind) {
                case AssetKind::Image: {
                    // Has a name so that it lives until the end of the case; an unnamed temporary
                    // would be gone before drawImage runs.
                    const DrawScale drawScale(scale);
                    const auto canvas = a.drawImage(rng);
                    ok = canvas && writePng(path, canvas->pixels());
                    if (ok && opt.contactSheet) {
                        thumbs[i] = thumbnailOf(a.name, *canvas);
                        isImage[i] = 1;
                    }
                    break;
                }
                case AssetKind::Sound:
                    ok = writeMp3(path, a.makeSound(rng));
                    break;
                case AssetKind::Text:
                    ok = writeText(path, a.writeText(rng));
                    break;
            }
            // Taken only once the asset is made and written, so the slow work runs in parallel and
            // the lock covers just the report.
            const std::lock_guard<std::mutex> guard(lock);
            if (!ok) {
                report.failed.push_back(a.name + ": could not be made or written");
                continue;
            }
            switch (a.kind) {
                case AssetKind::Image:
                    ++report.images;
                    break;
                case AssetKind::Sound:
                    ++report.sounds;
                    break;
                case AssetKind::Text:
                    ++report.texts;
                    break;
            }
        }
    };
    int threads = opt.threads > 0 ? opt.threads : static_cast<int>(std::thread::hardware_concurrency());
    // Also turns an unknown core count, reported as 0, into one thread; 64 cores give 16.
    threads = std::clamp(threads, 1, 16);
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too. Each thread copies the lambda, but its
    // captures are references, so all draw from the same nextIndex.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();

    if (opt.contactSheet) {
        std::vector<Thumb> shown;
        for (size_t i = 0; i < todo.size(); ++i)
            if (isImage[i]) shown.push_back(std::move(thumbs[i]));
        if (!writeContactSheet(opt.outDir + "/contact-sheet.png", shown))
            report.failed.push_back("contact-sheet.png: could not be written");
    }
    // From what is in the directory, so a partial run (--only) still
    // indexes the whole pack.
    if (opt.atlases) {
        AtlasOptions atlasOptions;
        atlasOptions.pixelsPerUnit = opt.pixelsPerUnit;
        if (!opt.drawScales.empty()) {
            std::string text, why;
            std::ifstream in(opt.drawScales, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // A file that does not open has its fail bit set without the end-of-file bit and is
            // reported here. Neither this nor a parse error stops the packing.
            if (!in.good() && !in.eof())
                report.failed.push_back(opt.drawScales + ": cannot be read");
            else if (!atlasOptions.scales.parse(text, &why))
                report.failed.push_back(opt.drawScales + ": " + why);
        }
        const AtlasReport atlases = writeAtlases(opt.outDir, atlasOptions);
        report.failed.insert(report.failed.end(), atlases.failed.begin(), atlases.failed.end());
        report.atlasPages = atlases.pages;
        const FormatReport formats = writeFormats(opt.outDir);
        report.failed.insert(report.failed.end(), formats.failed.begin(), formats.failed.end());
        report.etc1Images = formats.etc1;
        report.rgb565Images = formats.rgb565;
        report.lowestPsnr = formats.lowestPsnr;
    }
    // Workers add failures in whatever order they finish; sorting makes the list repeatable.
    std::sort(report.failed.begin(), report.failed.end());
    return report;
}

}  // namespace art
