// The runner's command line.
#pragma once
#include <cstdint>
#include <string>

namespace runner {

struct Options {
    bool headless = false;
    int width = 0, height = 0;  // 0: the default for the mode
    std::string assets;         // "": the built art pack
    std::string data;           // "": the user's data directory
    uint64_t seed = 1;
    bool offline = false;
    bool showStats = false;        // the statistics switch on from the start
    bool noAtlas = false;          // every image from its own file
    bool noEtc1 = false;           // no ETC1 uploads, as where the GL lacks it
    bool landscapeLayout = false;  // a window wider than tall on the landscape design
    bool sdlAssets = false;        // assets through SDL's file streams, as on Android
    int artSet = 0;                // 1 or 2 pixels per design unit; 0: by the screen
    std::string stats;             // "": no per-frame statistics file
    std::string drawScales;        // "": no file of the largest scale each image is drawn at
    std::string script;            // headless: a file, or "-" for stdin
    long monkey = 0;               // headless: random events instead of a script
    bool help = false;
    bool version = false;
    bool levels = false;  // list the game's levels and stop
};

// Fills `out` from argv. False with a one-line reason in `error` on a bad
// argument; --help, --version and --levels succeed and set their flags.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
// "WxH" with both sides 1..16384.
bool parseWindowSize(const std::string& text, int& width, int& height);
std::string helpText();

}  // namespace runner
