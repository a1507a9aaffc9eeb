// PNG files from straight (not premultiplied) RGBA pixels, through libpng at
// compression level 1 (the development pack is written on every build, so
// speed counts more than size), or at its smallest for the shipped pack (a
// wholly opaque picture then as RGB).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major, 4 bytes a pixel, straight alpha
};

bool isOpaque(const Pixels& px);
bool writePng(const std::string& path, const Pixels& px, bool smallest = false);
std::vector<uint8_t> encodePng(const Pixels& px);
// Reads any 8-bit PNG as RGBA; false (and empty pixels) when unreadable.
bool readPng(const std::string& path, Pixels& out);

}  // namespace art
