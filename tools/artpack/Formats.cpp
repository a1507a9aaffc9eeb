/*
 * Measures how well each opaque image that stands outside the atlas pages survives device coding,
 * and records the outcome in the pack index. writeFormats drops the old format records from the
 * index text, parses what is left and lets worker threads fill one Choice per image. The coders
 * and decoders work in pairs, so an image is judged by the pixels that come back rather than by an
 * estimate. Once the workers have joined, one thread turns the choices into records, in index
 * order, and rewrites the index. The index must therefore exist before writeFormats runs.
 */
#include "tools/artpack/Formats.h"

#include <android/ETC1/etc1.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <zlib.h>

#include "engine/render/PackIndex.h"
#include "engine/render/TextureFormat.h"

namespace art {
namespace {

namespace fs = std::filesystem;

eng::Image toImage(const Pixels& px) {
    eng::Image im;
    im.width = px.width;
    im.height = px.height;
    im.rgba = px.rgba;
    return im;
}

// A file that cannot be opened gives empty text, not an error, so the caller learns of it only
// through what it does with the text.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// withoutFormats looks for this text byte for byte, so an index written with another wording would
// keep its old comment. The 34 is typed in by hand and has to follow kMinPsnr.
const char* const kFormatsComment =
    "# Opaque images of their own held as ETC1 (with RGB 565 where the GL lacks it) or as\n"
    "# RGB 565: each at least 34 dB PSNR against its PNG.\n";

// The index without format records, so a second run does not repeat them.
std::string withoutFormats(const std::string& index) {
    std::string out = index;
    const size_t comment = out.find(kFormatsComment);
    if (comment != std::string::npos) out.erase(comment, std::string(kFormatsComment).size());
    std::string kept;
    std::istringstream lines(out);
    // Each kept line gets a newline, even a last line that had none, so appended records begin on
    // a line of their own.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("format\t", 0) != 0) kept += line + "\n";
    return kept;
}

// Starts as RGBA 8888 and leaves it only when another format has passed, so an image that fails on
// the way keeps a format that needs no record.
struct Choice {
    std::string name;
    eng::TextureFormat format = eng::TextureFormat::Rgba8888;
    double etc1 = 0, rgb565 = 0;  // PSNR of each, dB
    std::string error;
};

}  // namespace

std::string pkmNameOf(const std::string& image) {
    return fs::path(image).replace_extension(std::string(".pkm") + eng::kDeflatedPkmSuffix).string();
}

std::string deflatePkm(const std::string& pkm) {
    // compressBound is the worst case for this input, so the buffer cannot run short. compress2
    // then overwrites size with the length really used, to which the string is cut.
    uLongf size = compressBound(static_cast<uLong>(pkm.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(pkm.data()),
                  static_cast<uLong>(pkm.size()), Z_BEST_COMPRESSION) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

std::string encodeEtc1(const Pixels& px) {
    const auto w = static_cast<etc1_uint32>(px.width), h = static_cast<etc1_uint32>(px.height);
    // The coder is given packed RGB with rows of w * 3 bytes, so alpha is dropped here; only
    // opaque images come through unharmed.
    std::vector<etc1_byte> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i)
        for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = px.rgba[i * 4 + c];
    // ETC1 stores 8 bytes for each 4 x 4 block, with sides rounded up: 10 x 6 pixels take 3 x 2
    // blocks, 48 bytes, and with the 16-byte header the file has 64.
    std::string pkm(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(w, h), '\0');
    auto* out = reinterpret_cast<etc1_byte*>(pkm.data());
    etc1_pkm_format_header(out, w, h);
    if (etc1_encode_image(rgb.data(), w, h, 3, w * 3, out + ETC_PKM_HEADER_SIZE) != 0) return std::string();
    return pkm;
}

bool decodeEtc1(const std::string& pkm, Pixels& out) {
    const auto* in = reinterpret_cast<const etc1_byte*>(pkm.data());
    // The length is tested first because the header check reads the header bytes without knowing
    // how many there are.
    if (pkm.size() < ETC_PKM_HEADER_SIZE || !etc1_pkm_is_valid(in)) return false;
    const etc1_uint32 w = etc1_pkm_get_width(in), h = etc1_pkm_get_height(in);
    // The size must match exactly, since the decoder trusts the header's width and height and
    // would read past a shorter buffer. `out` is still untouched at each failing return.
    if (pkm.size() != ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(w, h)) return false;
    std::vector<etc1_byte> rgb(static_cast<size_t>(w) * h * 3);
    if (etc1_decode_image(in + ETC_PKM_HEADER_SIZE, rgb.data(), w, h, 3, w * 3) != 0) return false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    // Filling with 255 sets alpha to opaque; the loop below then replaces only the three colour
    // bytes.
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i)
        for (size_t c = 0; c < 3; ++c) out.rgba[i * 4 + c] = rgb[i * 3 + c];
    return true;
}

Pixels through565(const Pixels& px) {
    const eng::Image back = eng::fromRgb565(eng::toRgb565(toImage(px)), px.width, px.height);
    return Pixels{back.width, back.height, back.rgba};
}

double psnrOf(const Pixels& a, const Pixels& b) { return eng::psnr(toImage(a), toImage(b)); }

FormatReport writeFormats(const std::string& dir) {
    FormatReport report;
    const fs::path root(dir), indexPath = root / eng::PackIndex::kFileName;
    const std::string text = withoutFormats(readText(indexPath));
    eng::PackIndex index;
    std::string error;
    // A parse error returns before any file is written or removed, so the index on disk stays as
    // it was.
    if (!index.parse(text, &error)) {
        report.failed.push_back(std::string(eng::PackIndex::kFileName) + ": " + error);
        return report;
    }
    std::vector<Choice> choices;
    for (const std::string& name : index.imagesStartingWith("")) {
        const std::vector<eng::PackImage>& places = *index.places(name);
        if (std::any_of(places.begin(), places.end(),
                        [](const eng::PackImage& p) { return p.page.empty() && p.opaque; }))
            choices.push_back(Choice{name, {}, 0, 0, {}});
    }
    // About a tenth of a second a background: one a worker.
    std::atomic<size_t> next{0};
    // Each worker takes the next index from the atomic counter, so no two share a Choice, and none
    // needs a lock because the vector is not resized while they run.
    auto work = [&] {
        for (size_t i = next++; i < choices.size(); i = next++) {
            Choice& c = choices[i];
            Pixels px, back;
            // The old .pkm goes before the image is read or judged, so an image that no longer
            // earns ETC1 leaves none behind. A missing file is no error here.
            const fs::path pkmPath = root / pkmNameOf(c.name);
            std::error_code ec;
            fs::remove(pkmPath, ec);
            // Left by packs that kept the blocks raw.
            fs::remove(root / fs::path(c.name).replace_extension(".pkm"), ec);
            if (!readPng((root / c.name).string(), px)) {
                c.error = c.name + ": cannot be read for its format";
                continue;
            }
            c.rgb565 = psnrOf(px, through565(px));
            const std::string pkm = encodeEtc1(px);
            // A failed encode or decode counts as 0 dB, which is below kMinPsnr and so rules ETC1
            // out.
            c.etc1 = !pkm.empty() && decodeEtc1(pkm, back) ? psnrOf(px, back) : 0;
            // With ETC1 at 35 dB and 565 at 40 the image becomes ETC1; at 33 and 40 it becomes RGB
            // 565; at 36 and 33 neither branch applies and it stays RGBA 8888.
            if (c.etc1 >= kMinPsnr && c.rgb565 >= kMinPsnr) {
                const std::string deflated = deflatePkm(pkm);
                // The format is set only after the write succeeds, so a record does not name a
                // file that failed to be written. After a failure the image stays RGBA 8888, even
                // though its 565 passed.
                if (deflated.empty() || !writeText(pkmPath, deflated))
                    c.error = pkmNameOf(c.name) + ": could not be written";
                else
                    c.format = eng::TextureFormat::Etc1;
            } else if (c.rgb565 >= kMinPsnr) {
                c.format = eng::TextureFormat::Rgb565;
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. Three images on eight cores start
    // three threads, and no images start none.
    std::vector<std::thread> workers(
        std::min<size_t>(choices.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& t : workers) t = std::thread(work);
    for (std::thread& t : workers) t.join();

    std::string records;
    std::vector<double> kept;  // the PSNR of what a GL may upload
    for (const Choice& c : choices) {
        if (!c.error.empty()) report.failed.push_back(c.error);
        if (c.format == eng::TextureFormat::Etc1) {
            records += "format\t" + c.name + "\tetc1\t" + pkmNameOf(c.name) + "\n";
            kept.insert(kept.end(), {c.etc1, c.rgb565});
            ++report.etc1;
        } else if (c.format == eng::TextureFormat::Rgb565) {
            records += "format\t" + c.name + "\trgb565\t-\n";
            kept.push_back(c.rgb565);
            ++report.rgb565;
        } else {
            // Images that failed are counted here too, as they kept the default format.
            ++report.rgba8888;
        }
    }
    // min_element on an empty list returns its end, which must not be dereferenced; without
    // choices both figures stay 0.
    if (!kept.empty()) {
        report.lowestPsnr = *std::min_element(kept.begin(), kept.end());
        report.highestPsnr = *std::max_element(kept.begin(), kept.end());
    }
    if (!records.empty()) records = kFormatsComment + records;
    // Written even when there are no records, so that records of an earlier run disappear from the
    // index.
    if (!writeText(indexPath, text + records))
        report.failed.push_back(std::string(eng::PackIndex::kFileName) + ": could not be written");
    return report;
}

}  // namespace art
