// The pack a player downloads, made from a finished development pack: the
// atlas pages, the index, the images no page holds, the sounds, fonts and
// particle files. Left out: the images a page holds (the game draws them
// from the page; --no-atlas comparisons read the development pack) and the
// contact sheet.
#pragma once
#include <string>
#include <vector>

namespace art {

struct ShipReport {
    int files = 0, left = 0;
    long long bytes = 0;
    std::vector<std::string> failed;
};

// Writes the shipped pack of `devDir` into `shipDir`, emptied first.
ShipReport shipPack(const std::string& devDir, const std::string& shipDir);

}  // namespace art
