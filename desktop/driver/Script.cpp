/*
 * Turns script text into a list of Commands, or reports the first line it cannot read.
 * parseScript() cuts the text into lines, strips comments and blanks and hands each remaining line
 * to parseLine(), which finds the command in kCommands and lets the entry's Shape decide how the
 * arguments are read. The parsing helpers fill in values or put a reason in `why`, which
 * parseScript() prefixes with the line number. No state is kept between calls, and nothing here
 * touches the game.
 */
#include "desktop/driver/Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"

namespace runner {
namespace {

enum class Shape { None, Seconds, Point, PointOrImage, File };

struct Syntax {
    const char* name;  // one word, or two for the "key", "host" and "context" families
    Shape shape;
    Op op;
};

// A new command needs a row here and a case in ScriptRunner::perform(); one with a new form of
// argument also needs a Shape. TapImage has no row, since "tap" turns into it when its argument
// starts with @.
constexpr Syntax kCommands[] = {
    {"wait", Shape::Seconds, Op::Wait},
    {"tap", Shape::PointOrImage, Op::Tap},
    {"down", Shape::Point, Op::Down},
    {"move", Shape::Point, Op::Move},
    {"up", Shape::Point, Op::Up},
    {"key back", Shape::None, Op::KeyBack},
    {"host back", Shape::None, Op::HostBack},
    {"host reward", Shape::None, Op::HostReward},
    {"host online", Shape::None, Op::HostOnline},
    {"host offline", Shape::None, Op::HostOffline},
    {"host nohelper", Shape::None, Op::HostNoHelper},
    {"background", Shape::None, Op::Background},
    {"foreground", Shape::None, Op::Foreground},
    {"context lost", Shape::None, Op::ContextLost},
    {"shot", Shape::File, Op::Shot},
    {"dump", Shape::File, Op::Dump},
};

const Syntax* findSyntax(const std::string& name) {
    for (const Syntax& s : kCommands)
        if (name == s.name) return &s;
    return nullptr;
}

// Includes \r, so that trim() takes off the rest of a Windows line end.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string stripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A word as an error echoes it: a huge one is cut to its start and length.
// Control bytes show escaped (printable()), so the cut bounds what is shown.
std::string shown(const std::string& word) {
    // The slack of 20 avoids cutting a word for a few characters: 60 shown characters stay whole,
    // 61 are cut to 40. The count in the message is that of the raw word, before escaping.
    constexpr size_t kShown = 40;
    const std::string safe = printable(word);
    if (safe.size() <= kShown + 20) return safe;
    return safe.substr(0, kShown) + "... (" + std::to_string(word.size()) + " characters)";
}

// A finite decimal number using the whole word.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // A stop before the end of the word means trailing text, as in 12px; ERANGE and isfinite()
    // turn away 1e999 and nan.
    if (errno == ERANGE || *end != '\0' || !std::isfinite(v)) return false;
    // strtod takes hex floats and "infinity"; scripts keep to plain decimals.
    for (char c : word)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    out = v;
    return true;
}

// The "#N" after an image name ("" for none: index 0) of `word`.
bool parseIndex(const std::string& suffix, const std::string& word, int& index, std::string& why) {
    index = 0;
    if (suffix.empty()) return true;
    const std::string n = suffix.substr(1);
    // At most six digits, so up to 999999, keep atoi() within int.
    if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos) {
        why = "bad index '" + shown(n) + "' in '" + shown(word) + "' (want @IMAGE#N, N from 0)";
        return false;
    }
    index = std::atoi(n.c_str());
    return true;
}

// "@name", "@name#N", or with the name in double quotes (it may then hold
// blanks): "@\"a name\"", "@\"a name\"#N".
bool parseImageRef(const std::string& word, std::string& image, int& index, std::string& why) {
    std::string rest = word.substr(1);
    std::string suffix;
    if (!rest.empty() && rest[0] == '"') {
        const size_t close = rest.find('"', 1);
        if (close == std::string::npos) {
            why = "no closing quote in '" + shown(word) + "'";
            return false;
        }
        suffix = rest.substr(close + 1);
        rest = rest.substr(1, close - 1);
        if (!suffix.empty() && suffix[0] != '#') {
            why = "'" + shown(suffix) + "' after the quoted name in '" + shown(word) + "' (want @\"IMAGE\"#N)";
            return false;
        }
    } else if (const size_t hash = rest.rfind('#'); hash != std::string::npos) {
        // The last # splits name from index: @a#b.png#2 gives a#b.png and 2. An unquoted name with
        // a # but no index is refused, as its tail is read as the index; quotes avoid that.
        suffix = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    if (!parseIndex(suffix, word, index, why)) return false;
    if (rest.empty()) {
        why = "no image name in '" + shown(word) + "'";
        return false;
    }
    image = rest;
    return true;
}

// `text` must hold at least one word, since w[0] is read unchecked; parseScript() skips lines that
// are empty after trimming.
bool parseLine(const std::string& text, Command& cmd, std::string& why) {
    std::vector<std::string> w = words(text);
    const Syntax* syntax = nullptr;
    size_t used = 1;
    if (w.size() >= 2) {
        // Two words are tried first, so "key back" is found whole; "tap 10 20" finds no "tap 10"
        // and falls back to "tap" with two arguments left.
        syntax = findSyntax(w[0] + " " + w[1]);
        if (syntax) used = 2;
    }
    if (!syntax) syntax = findSyntax(w[0]);
    if (!syntax) {
        if (w[0] == "key" || w[0] == "host") {
            why = w.size() < 2 ? "'" + w[0] + "' needs a word after it"
                               : "unknown " + w[0] + " command '" + shown(w[1]) + "'";
        } else {
            why = "unknown command '" + shown(w[0]) + "'";
        }
        return false;
    }
    cmd.op = syntax->op;
    const std::vector<std::string> args(w.begin() + static_cast<long>(used), w.end());
    const std::string name = syntax->name;
    auto count = [&](size_t n, const char* form) {
        if (args.size() == n) return true;
        why = "'" + name + "' wants " + form;
        return false;
    };

    switch (syntax->shape) {
        case Shape::None:
            return count(0, "no arguments");
        case Shape::Seconds: {
            if (!count(1, "a number of seconds")) return false;
            double s = 0;
            if (!parseNumber(args[0], s) || s < 0 || s > kMaxWaitSeconds) {
                why = "bad number '" + shown(args[0]) + "' (seconds, 0.." +
                      std::to_string(static_cast<int>(kMaxWaitSeconds)) + ")";
                return false;
            }
            // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.004 s is 0. The
            // longest wait gives 5184000, which fits a 32-bit long.
            cmd.frames = std::lround(s * kFramesPerSecond);
            return true;
        }
        case Shape::PointOrImage: {
            // A quoted name may hold blanks: the rest of the line is the reference.
            std::string rest = trim(text);
            // find_first_of() gives npos when the line is just "tap"; min() turns that into the
            // length, so substr() yields an empty string instead of throwing.
            rest = trim(rest.substr(std::min(rest.size(), rest.find_first_of(" \t"))));
            if (rest.size() > 1 && rest[0] == '@' && rest[1] == '"') {
                cmd.op = Op::TapImage;
                return parseImageRef(rest, cmd.image, cmd.index, why);
            }
            if (args.size() == 1 && !args[0].empty() && args[0][0] == '@') {
                cmd.op = Op::TapImage;
                return parseImageRef(args[0], cmd.image, cmd.index, why);
            }
            [[fallthrough]];
        }
        case Shape::Point: {
            // Also reached by a tap without an @ reference, hence the two wordings.
            if (!count(2, syntax->shape == Shape::Point ? "X Y" : "X Y or @IMAGE[#N]")) return false;
            double v[2];
            for (int i = 0; i < 2; ++i) {
                if (!parseNumber(args[static_cast<size_t>(i)], v[i]) || std::fabs(v[i]) > 1e6) {
                    why = "bad number '" + shown(args[static_cast<size_t>(i)]) + "'";
                    return false;
                }
            }
            cmd.x = static_cast<float>(v[0]);
            cmd.y = static_cast<float>(v[1]);
            return true;
        }
        case Shape::File: {
            // The rest of the line, so a name may hold blanks.
            std::string rest = trim(text);
            // A command word with nothing after it ends up empty here and is refused below.
            rest = trim(
                rest.substr(rest.find_first_of(" \t") == std::string::npos ? rest.size() : rest.find_first_of(" \t")));
            if (rest.empty()) {
                why = "'" + name + "' wants a file name";
                return false;
            }
            cmd.file = rest;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string printable(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Tested as unsigned, because a UTF-8 byte such as 0xC3 may be negative as a char and
        // would then pass for a control byte.
        if (c < 0x20 || c == 0x7f) {
            out += eng::strFormat("\\x%02X", c);
        } else {
            out += ch;
        }
    }
    return out;
}

bool parseScript(const std::string& text, std::vector<Command>& out, std::string& error) {
    out.clear();
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of line 1.
    const std::string kByteOrderMark = "\xEF\xBB\xBF";
    // The mark goes before the text is split; left in, it would stick to the first word and make
    // that an unknown command.
    std::istringstream in(
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const std::string body = trim(stripComment(raw));
        if (body.empty()) continue;
        Command cmd;
        cmd.line = line;
        std::string why;
        if (!parseLine(body, cmd, why)) {
            // Words already escaped by shown() pass through unchanged, as printable() leaves a
            // backslash alone. `out` keeps the commands read before the bad line.
            error = "line " + std::to_string(line) + ": " + printable(why);
            return false;
        }
        out.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace runner
