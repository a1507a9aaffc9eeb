// What the texture formats take and how pixels are converted to them: ETC1
// is 4 bits a pixel, RGB 565 16, RGBA 8888 32.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

const char* formatName(TextureFormat format);
// Device bytes of a width x height texture in `format` (ETC1 codes whole
// 4 x 4 blocks of 8 bytes).
int64_t textureBytes(TextureFormat format, int width, int height);

// RGBA pixels to 5-6-5 words, each channel rounded to nearest (alpha is
// dropped: only opaque images go so).
std::vector<uint16_t> toRgb565(const Image& image);
// The 5-6-5 words back to opaque RGBA as the GL widens them.
Image fromRgb565(const std::vector<uint16_t>& pixels, int width, int height);
// Peak signal-to-noise ratio of `b` against `a` over the colour channels, in
// dB (a large number for equal images); 0 when the sizes differ.
double psnr(const Image& a, const Image& b);

// A PKM file (ETC1 without mipmaps): a 16-byte header, then the blocks.
constexpr size_t kPkmHeaderBytes = 16;
// The image's size from the header of `bytes` (its blocks follow it), or
// false with why: a header that is not PKM 1.0 ETC1, or blocks that do not
// fill its size.
bool readPkm(const std::string& bytes, int& width, int& height, std::string* error);
// The pack keeps a PKM deflated (zlib) when its name ends in this: a flat
// background's ETC1 blocks deflate to about a tenth, and a GL takes them only
// raw.
constexpr const char* kDeflatedPkmSuffix = ".z";
bool isDeflatedPkm(const std::string& fileName);
// Inflates the deflated PKM of a `width` x `height` image in place; false
// with why when it does not inflate to exactly a PKM of that size's bytes.
bool inflatePkm(std::string& bytes, int width, int height, std::string* error);

}  // namespace eng
