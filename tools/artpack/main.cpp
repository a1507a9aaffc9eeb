// tarvelle_artpack: draws, synthesises and writes the game's art pack.
//   tarvelle_artpack --out DIR [--seed N] [--threads N] [--only TEXT] [--no-sheet] [--draw-scales FILE]
//     [--scale 1|2]   (--scale: the set's pixels per design unit; the 2x set is its images only)
//   tarvelle_artpack --ship DEV_DIR SHIP_DIR   (the pack a player downloads)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/Generator.h"
#include "tools/artpack/Ship.h"

namespace {

// Returns 2 so that main can end with `return usage()`, keeping a bad command line apart from
// status 1, which means some files failed.
int usage() {
    std::fprintf(stderr,
                 "usage: tarvelle_artpack --out DIR [--seed N] [--threads N] [--only TEXT] [--no-sheet]\n"
                 "                        [--draw-scales FILE] [--scale 1|2]\n"
                 "       tarvelle_artpack --ship DEV_DIR SHIP_DIR\n");
    return 2;
}

// Failures go to stderr one per line, and the totals are printed even then, so only the exit
// status and stderr tell a partial run from a full one.
int ship(const char* devDir, const char* shipDir) {
    const art::ShipReport r = art::shipPack(devDir, shipDir);
    for (const std::string& f : r.failed) std::fprintf(stderr, "artpack: %s\n", f.c_str());
    std::printf("artpack: shipped %d files (%lld bytes) in %s, %d left in the development pack\n", r.files, r.bytes,
                shipDir, r.left);
    return r.failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Ship mode needs exactly this shape. With a directory missing, `--ship` falls through to the
    // option loop, matches nothing there and ends in usage.
    if (argc == 4 && std::strcmp(argv[1], "--ship") == 0) return ship(argv[2], argv[3]);
    art::GenerateOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch and so ends in usage. The
        // value itself is taken as it stands: `--out --no-sheet` names a directory `--no-sheet`.
        const bool hasValue = i + 1 < argc;
        // The `++i` steps over the value so that the loop doesn't read it as an option. `--scale`
        // compares the value before stepping, so `--scale 3` is refused. A repeated option keeps
        // its last value.
        if (arg == "--out" && hasValue)
            opt.outDir = argv[++i];
        else if (arg == "--seed" && hasValue)
            opt.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--threads" && hasValue)
            opt.threads = std::atoi(argv[++i]);
        else if (arg == "--only" && hasValue)
            opt.only = argv[++i];
        else if (arg == "--draw-scales" && hasValue)
            opt.drawScales = argv[++i];
        else if (arg == "--scale" && hasValue &&
                 (std::strcmp(argv[i + 1], "1") == 0 || std::strcmp(argv[i + 1], "2") == 0))
            opt.pixelsPerUnit = std::atoi(argv[++i]);
        else if (arg == "--no-sheet")
            opt.contactSheet = false;
        else
            return usage();
    }
    // Also catches a run with no arguments, where the loop body never executes.
    if (opt.outDir.empty()) return usage();
    const art::GenerateReport r = art::generatePack(art::allAssets(), opt);
    for (const std::string& f : r.failed) std::fprintf(stderr, "artpack: %s\n", f.c_str());
    std::printf("artpack: %d images, %d sounds, %d particle files, %d atlas pages in %s\n", r.images, r.sounds, r.texts,
                r.atlasPages, opt.outDir.c_str());
    std::printf("artpack: %d images as ETC1, %d as RGB 565, at least %.1f dB PSNR\n", r.etc1Images, r.rgb565Images,
                r.lowestPsnr);
    return r.failed.empty() ? 0 : 1;
}
