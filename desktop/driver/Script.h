// The headless driver's script: one command a line, '#' at the start of a
// line or after a blank starts a comment (so "tap @a.png#2" keeps its
// index), blank lines are skipped.
#pragma once
#include <string>
#include <vector>

namespace runner {

enum class Op {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    TapImage,
    KeyBack,
    HostBack,
    HostReward,
    HostOnline,
    HostOffline,
    HostNoHelper,
    Background,
    Foreground,
    ContextLost,
    Shot,
    Dump,
};

struct Command {
    Op op = Op::Wait;
    int line = 0;        // 1-based line in the script
    long frames = 0;     // Wait: round(seconds * 60)
    float x = 0, y = 0;  // touches, design units
    std::string image;   // TapImage
    int index = 0;       // TapImage: which match, from 0
    std::string file;    // Shot, Dump
};

constexpr double kFramesPerSecond = 60.0;
constexpr double kMaxWaitSeconds = 86400.0;

// Parses the whole script. On the first bad line returns false with
// "line N: reason" in `error`.
bool parseScript(const std::string& text, std::vector<Command>& out, std::string& error);

// A message that echoes the script, safe for a terminal: control bytes
// (a terminal's escapes, a NUL that would cut the line short) as \xNN.
std::string printable(const std::string& text);

}  // namespace runner
