// Script lines: what each command becomes, and the errors a test writer
// sees for a bad line.
#include "desktop/driver/Script.h"

#include <gtest/gtest.h>

namespace {

using runner::Command;
using runner::Op;
using runner::parseScript;

TEST(ScriptParse, CommandsAndTheirArguments) {
    // Nineteen commands on 21 lines: the comment and the blank line give no command but still
    // count as lines.
    const std::string text =
        "# a comment line\n"
        "\n"
        "wait 1.5\n"
        "wait 0.01   # rounds to one frame\n"
        "tap 384 512\n"
        "down -10 2e1\n"
        "move 1 2\n"
        "up 3 4\n"
        "tap @MS_play-button.png\n"
        "tap @LoadingTextDot.png#2\n"
        "key back\n"
        "host back\n"
        "host reward\n"
        "host online\n"
        "host offline\n"
        "host nohelper\n"
        "background\n"
        "foreground\n"
        "context lost\n"
        "shot out/title screen.png\n"
        "\tdump  state.json  # after the file name\n";
    std::vector<Command> cmds;
    std::string error;
    ASSERT_TRUE(parseScript(text, cmds, error)) << error;
    // One entry for each command, in script order. The numbered checks further down use the same
    // positions, so a line added in the middle of the script shifts them.
    const Op ops[] = {Op::Wait,       Op::Wait,        Op::Tap,         Op::Down,         Op::Move,
                      Op::Up,         Op::TapImage,    Op::TapImage,    Op::KeyBack,      Op::HostBack,
                      Op::HostReward, Op::HostOnline,  Op::HostOffline, Op::HostNoHelper, Op::Background,
                      Op::Foreground, Op::ContextLost, Op::Shot,        Op::Dump};
    // Has to stop the test on a mismatch, as the loop and the fixed indexes below would otherwise
    // read past the end.
    ASSERT_EQ(cmds.size(), std::size(ops));
    for (size_t i = 0; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].op, ops[i]) << "command " << i;
    // Lines count from 1, and the first two hold no command.
    EXPECT_EQ(cmds[0].line, 3);
    // Waits are kept as frames at 60 a second: 1.5 * 60 = 90.
    EXPECT_EQ(cmds[0].frames, 90);
    // 0.01 * 60 = 0.6, which rounds to 1; cutting off the fraction would make it no wait at all.
    EXPECT_EQ(cmds[1].frames, 1);
    EXPECT_EQ(cmds[2].x, 384.f);
    EXPECT_EQ(cmds[3].x, -10.f);
    // Coordinates may be negative or have an exponent: 2e1 is 20.
    EXPECT_EQ(cmds[3].y, 20.f);
    EXPECT_EQ(cmds[6].image, "MS_play-button.png");
    // Without #N the index is 0, so the first match needs no number.
    EXPECT_EQ(cmds[6].index, 0);
    EXPECT_EQ(cmds[7].image, "LoadingTextDot.png");
    EXPECT_EQ(cmds[7].index, 2);
    // A file name runs to the end of the line, so blanks inside it need no quotes.
    EXPECT_EQ(cmds[17].file, "out/title screen.png");
    // The tab before the command, the doubled blank after it and the trailing comment with its
    // blanks are all left out of the name.
    EXPECT_EQ(cmds[18].file, "state.json");
    EXPECT_EQ(cmds[18].line, 21);
}

TEST(ScriptParse, BadLinesNameTheirLine) {
    // The C library's strtod would read both nan and 0x10 as numbers, so their refusal shows that
    // the parser is stricter. In the dump case the comment goes first, which leaves the command
    // with no file name.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3 4\n", "line 2: unknown command 'jump'"},
        {"wait x\n", "line 1: bad number 'x' (seconds, 0..86400)"},
        {"wait -1\n", "line 1: bad number '-1' (seconds, 0..86400)"},
        {"wait nan\n", "line 1: bad number 'nan' (seconds, 0..86400)"},
        {"wait 0x10\n", "line 1: bad number '0x10' (seconds, 0..86400)"},
        {"wait\n", "line 1: 'wait' wants a number of seconds"},
        {"\n\ntap 1\n", "line 3: 'tap' wants X Y or @IMAGE[#N]"},
        {"tap 1 y\n", "line 1: bad number 'y'"},
        {"down 1 2 3\n", "line 1: 'down' wants X Y"},
        {"tap @\n", "line 1: no image name in '@'"},
        {"tap @a.png#x\n", "line 1: bad index 'x' in '@a.png#x' (want @IMAGE#N, N from 0)"},
        {"key home\n", "line 1: unknown key command 'home'"},
        {"host\n", "line 1: 'host' needs a word after it"},
        {"host reward now\n", "line 1: 'host reward' wants no arguments"},
        {"background 1\n", "line 1: 'background' wants no arguments"},
        {"shot\n", "line 1: 'shot' wants a file name"},
        {"dump # no file\n", "line 1: 'dump' wants a file name"},
        {"\xEF\xBB\xBFwait 1\njump\n", "line 2: unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        std::vector<Command> cmds;
        std::string error;
        EXPECT_FALSE(parseScript(c.script, cmds, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

// An image name with a blank ("PhotoShoot Next.png") is named in double quotes.
TEST(ScriptParse, AQuotedImageNameMayHoldBlanks) {
    std::vector<Command> cmds;
    std::string error;
    // Blanks between the quotes are kept as written, even the two in a row. A # directly after the
    // closing quote starts the index, while the later one after blanks starts a comment.
    ASSERT_TRUE(
        parseScript("tap @\"PhotoShoot Next.png\"\ntap  @\"a  b.png\"#2   # second one\ntap @\"c.png\"\n", cmds, error))
        << error;
    ASSERT_EQ(cmds.size(), 3u);
    for (const Command& c : cmds) EXPECT_EQ(c.op, Op::TapImage);
    EXPECT_EQ(cmds[0].image, "PhotoShoot Next.png");
    EXPECT_EQ(cmds[0].index, 0);
    EXPECT_EQ(cmds[1].image, "a  b.png");
    EXPECT_EQ(cmds[1].index, 2);
    EXPECT_EQ(cmds[2].image, "c.png");

    // After the closing quote only #N may follow; other text is refused and echoed with its
    // leading blank.
    const struct {
        const char* script;
        const char* error;
    } bad[] = {
        {"tap @\"open.png\n", "line 1: no closing quote in '@\"open.png'"},
        {"tap @\"\"\n", "line 1: no image name in '@\"\"'"},
        {"tap @\"a.png\" b\n", "line 1: ' b' after the quoted name in '@\"a.png\" b' (want @\"IMAGE\"#N)"},
        {"tap @\"a.png\"#x\n", "line 1: bad index 'x' in '@\"a.png\"#x' (want @IMAGE#N, N from 0)"},
    };
    // The vector and the error are shared with the good script above and between the cases, so
    // each refusal has to replace the old message, not append to it.
    for (const auto& c : bad) {
        EXPECT_FALSE(parseScript(c.script, cmds, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

// What a message echoes of the script cannot steer the terminal or cut the
// line short.
TEST(ScriptParse, ControlBytesInAnEchoedWordAreShownEscaped) {
    std::vector<Command> cmds;
    std::string error;
    EXPECT_FALSE(parseScript("jump\x1b[2Jred\x07\n", cmds, error));
    // The doubled backslashes stand for single ones: the message holds the four visible characters
    // \x1B, not the escape byte itself.
    EXPECT_EQ(error, "line 1: unknown command 'jump\\x1B[2Jred\\x07'");
    // The length is given because a string built from the bare literal would end at the zero byte.
    // It counts 7 bytes for the first line and 9 for the second, the zero and the newline
    // included.
    EXPECT_FALSE(parseScript(std::string("wait 1\nwait 1\0x\n", 16), cmds, error));
    EXPECT_EQ(error, "line 2: bad number '1\\x00x' (seconds, 0..86400)");
    EXPECT_EQ(runner::printable("plain, \xC3\xA9 too"), "plain, \xC3\xA9 too");  // UTF-8 passes
}

TEST(ScriptParse, AByteOrderMarkIsNoPartOfLineOne) {
    std::vector<Command> cmds;
    std::string error;
    // The three bytes EF BB BF stand directly before the word; left in place, they would make it
    // an unknown command.
    ASSERT_TRUE(parseScript("\xEF\xBB\xBFwait 1\ntap 1 2\n", cmds, error)) << error;
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].op, Op::Wait);
}

// An error echoes a huge token by its start and its length, not whole.
TEST(ScriptParse, HugeTokensAreEchoedCut) {
    const std::string huge(10000000, 'x');
    // The first 40 characters, then the full length of the token.
    const std::string shown = std::string(40, 'x') + "... (10000000 characters)";
    // The last case echoes two tokens, each cut by itself. The second begins with the three
    // characters @a#, so only 37 of the x's fit within the 40, and its length is three more than
    // that of the index.
    const struct {
        std::string script, error;
    } cases[] = {
        {huge + "\n", "line 1: unknown command '" + shown + "'"},
        {"wait " + huge + "\n", "line 1: bad number '" + shown + "' (seconds, 0..86400)"},
        {"tap 1 " + huge + "\n", "line 1: bad number '" + shown + "'"},
        {"host " + huge + "\n", "line 1: unknown host command '" + shown + "'"},
        {"tap @a#" + huge + "\n", "line 1: bad index '" + shown + "' in '@a#" + std::string(37, 'x') +
                                      "... (10000003 characters)' (want @IMAGE#N, N from 0)"},
    };
    // The script is not printed on failure here, unlike in the other tests, since that would put
    // ten million characters in the log.
    for (const auto& c : cases) {
        std::vector<Command> cmds;
        std::string error;
        EXPECT_FALSE(parseScript(c.script, cmds, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
