// Device formats for the pack's opaque images of their own (the large
// backgrounds), chosen by how close each stays to its PNG: ETC1, coded with
// libetc1 into a .pkm beside the PNG, when its blocks decode to at least
// kMinPsnr dB and so does RGB 565 (what a GL without ETC1 uploads instead);
// else RGB 565 alone when that does; else RGBA 8888. Each choice but the
// last is a format record appended to pack-index.txt. Images with alpha stay
// RGBA 8888.
#pragma once
#include <string>
#include <vector>

#include "tools/artpack/kit/Png.h"

namespace art {

constexpr double kMinPsnr = 34.0;

struct FormatReport {
    int etc1 = 0, rgb565 = 0, rgba8888 = 0;
    double lowestPsnr = 0, highestPsnr = 0;  // over the ETC1 and 565 choices
    std::vector<std::string> failed;
};

// The deflated .pkm beside an image: "Bg.png" has "Bg.pkm.z".
std::string pkmNameOf(const std::string& image);
// A PKM file deflated as the pack keeps it (zlib, best compression); empty
// when zlib fails.
std::string deflatePkm(const std::string& pkm);
// A PKM file (header and ETC1 blocks) of opaque pixels.
std::string encodeEtc1(const Pixels& px);
// The blocks of a PKM file back to opaque pixels; false when it is none.
bool decodeEtc1(const std::string& pkm, Pixels& out);
// What RGB 565 keeps of the pixels, as the GL widens it back.
Pixels through565(const Pixels& px);
// PSNR of `b` against `a` over the colour channels, in dB.
double psnrOf(const Pixels& a, const Pixels& b);

// Reads dir/pack-index.txt (as writeAtlases left it), codes its opaque images
// of their own and appends their format records; stale .pkm files go.
FormatReport writeFormats(const std::string& dir);

}  // namespace art
