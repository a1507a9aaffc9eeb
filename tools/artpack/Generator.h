// Makes the files of an asset list into a directory, on a few worker
// threads, and draws the contact sheet of every image made.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artpack/Asset.h"

namespace art {

struct GenerateOptions {
    std::string outDir;
    uint64_t seed = 1;
    int threads = 0;           // 0: one per core
    std::string only;          // when set, only names containing it
    bool contactSheet = true;  // writes contact-sheet.png
    bool atlases = true;       // writes atlas/ pages and pack-index.txt
    std::string drawScales;    // the largest drawn scale of each image ("": none known)
    // 1, or 2 for the large screens' set, which holds the images only (the
    // rest of the pack serves either).
    double pixelsPerUnit = 1;  // the set's scale
};

struct GenerateReport {
    int images = 0, sounds = 0, texts = 0, atlasPages = 0;
    std::vector<std::string> failed;  // "name: why"
    // Opaque images held as ETC1 and as RGB 565 (Formats.h), and the lowest
    // PSNR of those against their PNGs, dB.
    int etc1Images = 0, rgb565Images = 0;
    double lowestPsnr = 0;
};

GenerateReport generatePack(const std::vector<Asset>& assets, const GenerateOptions& opt);

}  // namespace art
