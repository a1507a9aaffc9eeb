/*
 * Turns the command line into an Options value, or into one line that says what is wrong. The loop
 * in parseOptions splits each argument into a name and perhaps a value, looks the name up in the
 * flag table, then in the text table, and last among the options that need their own checks. Rules
 * between options are tested after the loop, so the order of the arguments does not matter to
 * them. The parsing helpers write their result only on success.
 */
#include "desktop/Options.h"

#include <cerrno>
#include <cstdlib>

namespace runner {
namespace {

constexpr int kMaxSide = 16384;
// Small enough for a 32-bit long, so the cast when the count is stored loses nothing on any
// platform.
constexpr uint64_t kMaxMonkeyEvents = 100000000;

bool parseSide(const std::string& text, int& out) {
    // Five digits hold the largest side, and the limit keeps atoi from overflowing: the most it
    // can see is 99999. Leading zeros count as digits, so "00768" is 768 but "000768" is refused.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int v = std::atoi(text.c_str());
    if (v < 1 || v > kMaxSide) return false;
    out = v;
    return true;
}

bool parseSeed(const std::string& text, uint64_t& out) {
    // strtoull would skip blanks and take a sign, turning "-1" into the largest number, so the
    // first character has to be a digit.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // The whole text has to be used up: "12x" stops at the x and is refused.
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// Pairs an option's name with the bool it switches on, as a pointer to member, so one piece of
// code in parseOptions serves the whole table. A new plain flag needs a field, a row here and its
// lines in helpText.
struct FlagOption {
    const char* name;
    bool Options::*field;
};
constexpr FlagOption kFlags[] = {
    {"--help", &Options::help},
    {"--version", &Options::version},
    {"--levels", &Options::levels},
    {"--headless", &Options::headless},
    {"--offline", &Options::offline},
    {"--show-stats", &Options::showStats},
    {"--no-atlas", &Options::noAtlas},
    {"--no-etc1", &Options::noEtc1},
    {"--landscape-layout", &Options::landscapeLayout},
    {"--sdl-assets", &Options::sdlAssets},
};

// The same for options that store their value as text. parseOptions refuses an empty value for
// them, which lets the checks after its loop read an empty script as no --script given.
struct TextOption {
    const char* name;
    std::string Options::*field;
};
const TextOption kTexts[] = {
    {"--assets", &Options::assets},          {"--data", &Options::data},
    {"--script", &Options::script},          {"--stats", &Options::stats},
    {"--draw-scales", &Options::drawScales},
};

// A null member pointer means the name is not in this table, and the caller goes on to the next
// one. It differs from a pointer to the first field, so a flag may be any member of Options.
bool Options::*findFlag(const std::string& name) {
    for (const FlagOption& f : kFlags)
        if (name == f.name) return f.field;
    return nullptr;
}

std::string Options::*findText(const std::string& name) {
    for (const TextOption& t : kTexts)
        if (name == t.name) return t.field;
    return nullptr;
}

}  // namespace

bool parseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "768x1024" gives 768 and 1024, while "7x8x9" leaves "8x9" for the
    // height, which is refused, as is the empty side in "x1024".
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // Parsed into locals first, so a good width with a bad height leaves both of the caller's
    // numbers as they were.
    int w = 0, h = 0;
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    // Clears what an earlier parse left. After a failure the options read before the bad argument
    // are still set, so `out` is for use only when the result is true.
    out = Options();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options with a value take it from the next argument or after '='.
        std::string name = arg, value;
        bool inlineValue = false;
        // "--data=a=b" is cut at the first '=', giving the value "a=b". Text without leading
        // dashes is not cut and ends as an unknown argument.
        const size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        // Moves the loop's own index on, so the value is not read again as an option. The next
        // argument is taken whatever it looks like, which is what lets "--script -" name standard
        // input.
        auto takeValue = [&]() -> bool {
            // The text after '=' may be empty, as in "--data="; the branch that asked for the
            // value has to refuse that.
            if (inlineValue) return true;
            if (i + 1 >= argc) {
                error = name + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        // Flags can only be switched on, so "--headless=1" is an error and not a way to write true
        // or false.
        auto noValue = [&]() -> bool {
            if (!inlineValue) return true;
            error = name + " takes no value";
            return false;
        };

        // Renamed before the lookup, so the table needs no second row for the short form.
        if (name == "-h") name = "--help";
        if (bool Options::*flag = findFlag(name)) {
            if (!noValue()) return false;
            out.*flag = true;
        } else if (std::string Options::*text = findText(name)) {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = name + " needs a non-empty value";
                return false;
            }
            // An option given twice keeps its last value.
            out.*text = value;
        } else if (name == "--window") {
            if (!takeValue()) return false;
            if (!parseWindowSize(value, out.width, out.height)) {
                error = "--window wants WIDTHxHEIGHT (1.." + std::to_string(kMaxSide) + " each), not '" + value + "'";
                return false;
            }
        } else if (name == "--monkey") {
            if (!takeValue()) return false;
            uint64_t n = 0;
            // The seed's parser serves for the count as well, with the range added here. 0 is
            // refused, so the later tests can take a monkey count of 0 to mean that the option was
            // not given.
            if (!parseSeed(value, n) || n < 1 || n > kMaxMonkeyEvents) {
                error = "--monkey wants a number of events 1.." + std::to_string(kMaxMonkeyEvents) + ", not '" + value +
                        "'";
                return false;
            }
            out.monkey = static_cast<long>(n);
        } else if (name == "--art-set") {
            if (!takeValue()) return false;
            // Compared as text, so "01" and "2.0" are refused and the value is known to be one
            // digit when it is turned into a number below.
            if (value != "1" && value != "2") {
                error = "--art-set wants 1 or 2 (pixels per design unit), not '" + value + "'";
                return false;
            }
            out.artSet = value[0] - '0';
        } else if (name == "--seed") {
            if (!takeValue()) return false;
            // Written straight into `out`, since parseSeed leaves it alone when it fails.
            if (!parseSeed(value, out.seed)) {
                error = "--seed wants a whole number 0..18446744073709551615, not '" + value + "'";
                return false;
            }
        } else {
            // Shows the argument as it was typed, with any '=' part, rather than the name cut from
            // it.
            error = "unknown argument '" + arg + "' (see --help)";
            return false;
        }
    }
    // These three skip the rules below, so "--help --monkey 5" is accepted. Each argument still
    // had to parse: "--help --nonsense" has already failed.
    if (out.help || out.version || out.levels) return true;
    // From here on, a headless run needs exactly one of a script and a monkey count, and a window
    // takes neither. The order decides the message: a monkey with a script but no --headless is
    // told about --headless first.
    if (out.monkey > 0 && !out.headless) {
        error = "--monkey is for --headless runs";
        return false;
    }
    if (out.monkey > 0 && !out.script.empty()) {
        error = "--monkey runs without a --script";
        return false;
    }
    // A monkey with a script has been turned away above, so what is left to catch is a headless
    // run with nothing to drive it.
    if (out.headless && out.script.empty() && out.monkey == 0) {
        error = "--headless needs --script FILE (or --script - for stdin)";
        return false;
    }
    if (!out.headless && !out.script.empty()) {
        error = "--script is for --headless runs";
        return false;
    }
    return true;
}

// A raw string, printed exactly as laid out here, blanks and line breaks included; a closing
// parenthesis followed by a double quote would end it. Its figures are typed by hand and have to
// follow the code: 1.25 is kTwoXFrom, status 3 is what runMonkey returns, and the option names are
// those in parseOptions and its tables.
std::string helpText() {
    return R"(Usage:
  tarvelle [--window WxH] [--assets DIR] [--data DIR] [--seed N] [--offline]
  tarvelle --headless [--window WxH] [options] --script FILE
  tarvelle --headless [options] --monkey N

Plays Tarvelle, a wedding makeover game, in a window. The mouse is the
finger, Escape is the back key, Backspace the host application's back key
(title: leave, level map: title, level: level map); any key skips a
rewarded video. A resized window keeps the shape it had at launch: the
picture is letterboxed. Minimising the window sends the game to the
background.

Options:
  --window WxH   window size in pixels (default: a 3:4 portrait window that
                 fits the screen; headless 768x1024)
  --assets DIR   the game's asset root (default: the built art pack)
  --data DIR     writable directory for the store and the screen capture
                 (default: $XDG_DATA_HOME/tarvelle or ~/.local/share/tarvelle;
                 headless: a fresh temporary directory, removed at the end,
                 so that a script run twice takes the same path)
  --seed N       random seed (default 1; a run repeats from its seed)
  --offline      the connectivity check answers "offline" (no advertisements)
  --show-stats   the statistics switch on: draw calls, vertices, frame time
                 and texture memory drawn on screen
  --no-atlas     draw every image from its own file, not from the pack's
                 atlas pages (for comparisons)
  --no-etc1      upload the opaque backgrounds as RGB 565 from their PNGs,
                 as on a GL without ETC1 (a desktop browser's WebGL)
  --landscape-layout
                 lay a window wider than tall out on the 1024 x 768 landscape
                 design (for comparisons); otherwise every window shows the
                 portrait game, as the phone does, letterboxed at the sides
                 when the window is wider than 3:4
  --sdl-assets   read the assets through SDL's file streams, as the
                 Android build reads them from its package
  --art-set 1|2  draw the images of this art set: 1 pixel per design unit
                 (the pack at the asset root) or 2 (the folder beside it
                 named as the root with -2x after it, from the build target
                 artpack_2x); default: 2 on a window of 1.25 or more pixels
                 per design unit, else 1; a missing 2x set draws the 1x one
  --stats FILE   one JSON line a frame into FILE: frame, scene, updateMs,
                 renderMs, touchMs (the input handled since the frame
                 before), gapMs (from the frame before's start: the
                 frame before, the input and anything else between),
                 queuedMs (of the gap, the time the main thread waited
                 for a processor: the machine's load), draws, vertices, textures, textureBytes,
                 targetBytes (offscreen targets), uploads, uploadBytes (headless runs then draw every frame; a window
                 draws only frames that may show a change)
  --draw-scales FILE
                 at the end, each image drawn and the largest scale it was
                 drawn at (design units per pixel of it), a line each:
                 NAME, a tab, SCALE (what the art pack's table is made from)
  --headless     no window: GL on EGL surfaceless, silent audio, simulated
                 time in frames of 1/60 s, driven by a script
  --script FILE  the script for --headless (- reads standard input)
  --monkey N     headless: N random events from the seed instead of a
                 script, checking the game's rules after each; a broken
                 rule prints the seed and the shortest prefix (status 3)
  --help         this text
  --version      the version
  --levels       the game's levels, one a line: number, scene class, route
                 code, atlas and map label, tab-separated

Script commands (one a line; # starts a comment):
  wait S              run S seconds of frames (round(S * 60) frames)
  tap X Y             touch down and up at a point in design units
  down X Y | move X Y | up X Y
  tap @IMAGE[#N]      tap the centre of the first (or N-th, from 0) sprite
                      showing IMAGE that a player can see on the running
                      scene (visible, not shrunk to nothing, not fully
                      transparent); a name with blanks goes in double
                      quotes: tap @"PhotoShoot Next.png"
  key back            back key released
  host back           the host's back-key callback
  host reward         the host reports a rewarded video watched
  host online | host offline | host nohelper
                      the connectivity check answers yes, no, or is missing
  background | foreground
                      the app goes to the background / comes back
  context lost        the GL context is lost and made anew, as a phone may
                      do in the background; the next frame must not show it
  shot FILE           save the current frame as a PNG of the window's size
  dump FILE           save the game's state as JSON

Exit status: 0 when the script ran to its end (or the game ended), 1 with
"line N: reason" on a bad command, 2 with one line on a bad command line or
a start that cannot work, before anything runs: no display for a window,
an asset root without the game's assets, a data directory that cannot hold
the store, a script that is not a readable file.
)";
}

}  // namespace runner
