/*
 * Works out how much of an image is worth storing. DrawScales looks up the largest scale an image
 * is drawn at, areaAveraged makes the smaller copy, visiblePart finds the box that holds its
 * visible pixels and cropped cuts that box out. The pixel functions keep no state and return new
 * images, so a rectangle from visiblePart belongs to the image it was measured on and not to a
 * copy of another size.
 */
#include "tools/artpack/StoredPixels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace art {

PixelRect visiblePart(const Pixels& px) {
    // The limits start inside out, so the first visible pixel sets all four, and maxX stays -1
    // when there is none.
    int minX = px.width, minY = px.height, maxX = -1, maxY = -1;
    for (int y = 0; y < px.height; ++y) {
        const uint8_t* row = &px.rgba[static_cast<size_t>(y) * px.width * 4];
        for (int x = 0; x < px.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0, std::min(px.width, 1), std::min(px.height, 1)};
    // Visible columns 3 to 5 of an image 8 wide become 2 to 6, a width of 5; columns 0 to 7 stay
    // as they are.
    minX = std::max(minX - 1, 0);
    minY = std::max(minY - 1, 0);
    maxX = std::min(maxX + 1, px.width - 1);
    maxY = std::min(maxY + 1, px.height - 1);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The rectangle must lie inside the image, as nothing is checked here.
Pixels cropped(const Pixels& px, const PixelRect& r) {
    Pixels out;
    out.width = r.width;
    out.height = r.height;
    out.rgba.resize(static_cast<size_t>(r.width) * r.height * 4);
    for (int y = 0; y < r.height; ++y)
        std::copy_n(&px.rgba[(static_cast<size_t>(r.top + y) * px.width + r.left) * 4], static_cast<size_t>(r.width) * 4,
                    &out.rgba[static_cast<size_t>(y) * r.width * 4]);
    return out;
}

namespace {

// Each output pixel's share of the source pixels along one axis: the source
// span [i * n / m, (i + 1) * n / m) in exact fractions.
struct Tap {
    int from;
    std::vector<double> weights;
};
// Three pixels into two gives a step of 1.5: the first output takes weights 2/3 and 1/3 of pixels
// 0 and 1, the second 1/3 and 2/3 of pixels 1 and 2. Weights of one output add up to 1.
std::vector<Tap> taps(int n, int m) {
    std::vector<Tap> out(static_cast<size_t>(m));
    const double step = static_cast<double>(n) / m;
    for (int i = 0; i < m; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Tap& t = out[static_cast<size_t>(i)];
        t.from = static_cast<int>(a);
        // The test against n keeps a rounding error in b from reaching past the last pixel.
        for (int s = t.from; s < n && s < b; ++s)
            t.weights.push_back((std::min<double>(s + 1, b) - std::max<double>(s, a)) / step);
    }
    return out;
}

}  // namespace

Pixels areaAveraged(const Pixels& px, int width, int height) {
    // Larger sizes come down to the image's own, zero and below go up to 1; the image itself needs
    // at least one pixel each way.
    width = std::clamp(width, 1, px.width);
    height = std::clamp(height, 1, px.height);
    if (width == px.width && height == px.height) return px;
    // Averaged premultiplied, so clear pixels lend no colour to their
    // neighbours; then back to straight alpha.
    std::vector<double> pre(static_cast<size_t>(px.width) * px.height * 4);
    for (size_t i = 0; i < pre.size(); i += 4) {
        const double a = px.rgba[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) pre[i + c] = px.rgba[i + c] * a;
        pre[i + 3] = px.rgba[i + 3];
    }
    const std::vector<Tap> tx = taps(px.width, width), ty = taps(px.height, height);
    // Rows are narrowed first and columns second, in doubles, so rounding happens once at the end.
    std::vector<double> rows(static_cast<size_t>(width) * px.height * 4, 0.0);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < width; ++x) {
            const Tap& t = tx[static_cast<size_t>(x)];
            double* d = &rows[(static_cast<size_t>(y) * width + x) * 4];
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const double* s = &pre[(static_cast<size_t>(y) * px.width + t.from + k) * 4];
                for (int c = 0; c < 4; ++c) d[c] += s[c] * t.weights[k];
            }
        }
    Pixels out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Tap& t = ty[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            double v[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const double* s = &rows[(static_cast<size_t>(t.from + k) * width + x) * 4];
                for (int c = 0; c < 4; ++c) v[c] += s[c] * t.weights[k];
            }
            uint8_t* d = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // An opaque red pixel averaged with a clear one has red 127.5 and alpha 127.5 here;
            // dividing by alpha gives back red 255 at alpha 128.
            const double a = std::clamp(v[3], 0.0, 255.0);
            d[3] = static_cast<uint8_t>(a + 0.5);
            for (int c = 0; c < 3; ++c)
                d[c] = a <= 0 ? 0 : static_cast<uint8_t>(std::clamp(v[c] * 255.0 / a, 0.0, 255.0) + 0.5);
        }
    }
    return out;
}

// Only the digits right before the extension go: "MV_panelItem_1_12.png" becomes
// "MV_panelItem_1_#.png".
std::string familyOf(const std::string& name) {
    size_t end = name.rfind('.');
    if (end == std::string::npos) end = name.size();
    size_t cut = end;
    while (cut > 0 && name[cut - 1] >= '0' && name[cut - 1] <= '9') --cut;
    return cut == end ? name : name.substr(0, cut) + "#" + name.substr(end);
}

// A bad line empties the table again, so a failed parse leaves no half of a list behind.
bool DrawScales::parse(const std::string& text, std::string* error) {
    scales_.clear();
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        char* after = nullptr;
        const double scale = second == std::string::npos ? 0 : std::strtod(line.c_str() + second + 1, &after);
        // The number must run to the end of the line, so "0.5x" is refused, and the negated
        // comparison refuses NaN as well.
        if (first == 0 || second == std::string::npos || second == first + 1 || !after || *after != '\0' ||
            !(scale > 0)) {
            if (error) *error = "line " + std::to_string(number) + ": wants ATLAS, NAME and a scale above 0, tab-separated";
            scales_.clear();
            return false;
        }
        scales_[{line.substr(0, first), line.substr(first + 1, second - first - 1)}] = scale;
    }
    return true;
}

double DrawScales::largest(const std::string& atlas, const std::string& name) const {
    // The atlas is the outer loop, so a family's entry for this atlas wins over the image's own
    // entry under "*".
    for (const std::string& where : {atlas, std::string("*")})
        for (const std::string& what : {name, familyOf(name)}) {
            const auto found = scales_.find({where, what});
            if (found != scales_.end()) return found->second;
        }
    return 0;
}

}  // namespace art
