// The command line.
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using runner::Options;

// The list comes in by value so that the program name can go in front as argv[0] without touching
// the caller's. Unlike main's argv, no null pointer follows the last argument, so the parser has
// to stop by the count.
bool parse(std::vector<const char*> args, Options& out, std::string& error) {
    args.insert(args.begin(), "tarvelle");
    return runner::parseOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(Options, ValuesAreRead) {
    Options o;
    std::string error;
    // Both ways of giving a value are used here: as the next argument, and joined with an equals
    // sign as in --data=/d.
    ASSERT_TRUE(parse({"--window", "1080x1920", "--assets", "/a", "--data=/d", "--seed", "18446744073709551615",
                       "--offline", "--art-set", "2"},
                      o, error))
        << error;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.data, "/d");
    // This is 2^64 - 1, the largest seed the option takes; it would not fit a signed 64-bit
    // number.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.artSet, 2);

    // The same Options object goes in again, still holding 1080, the large seed and art set 2. The
    // checks below therefore also prove that parsing starts from the defaults instead of adding to
    // what was there.
    ASSERT_TRUE(parse({"--headless", "--script", "-"}, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.width, 0);  // the mode's default
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.monkey, 0);
    EXPECT_EQ(o.artSet, 0);  // by the screen

    // A monkey run satisfies --headless without a script, and the seed, back at 1 after the last
    // parse, can be given along with it.
    ASSERT_TRUE(parse({"--headless", "--monkey", "500", "--seed", "7"}, o, error)) << error;
    EXPECT_EQ(o.monkey, 500);
    EXPECT_EQ(o.seed, 7u);
}

TEST(Options, BadCommandLinesSayWhy) {
    // Values just outside the limits and values with trailing letters are both here.
    // 18446744073709551616 is one more than the largest seed and must be refused, not wrapped
    // round to 0; 12ab and 2x must not pass as 12 and 2.
    const struct {
        std::vector<const char*> args;
        // Compared whole with the parser's message, so a change of wording there has to be made
        // here as well.
        const char* error;
    } cases[] = {
        {{"--window", "800"}, "--window wants WIDTHxHEIGHT (1..16384 each), not '800'"},
        {{"--window", "0x600"}, "--window wants WIDTHxHEIGHT (1..16384 each), not '0x600'"},
        {{"--window", "-8x600"}, "--window wants WIDTHxHEIGHT (1..16384 each), not '-8x600'"},
        {{"--window", "99999x600"}, "--window wants WIDTHxHEIGHT (1..16384 each), not '99999x600'"},
        {{"--window"}, "--window needs a value"},
        {{"--seed", "-1"}, "--seed wants a whole number 0..18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed wants a whole number 0..18446744073709551615, not '18446744073709551616'"},
        {{"--seed", "12ab"}, "--seed wants a whole number 0..18446744073709551615, not '12ab'"},
        {{"--art-set", "3"}, "--art-set wants 1 or 2 (pixels per design unit), not '3'"},
        {{"--art-set", "2x"}, "--art-set wants 1 or 2 (pixels per design unit), not '2x'"},
        {{"--data="}, "--data needs a non-empty value"},
        {{"--offline=yes"}, "--offline takes no value"},
        {{"--fullscreen"}, "unknown argument '--fullscreen' (see --help)"},
        {{"--headless"}, "--headless needs --script FILE (or --script - for stdin)"},
        {{"--script", "a.txt"}, "--script is for --headless runs"},
        {{"--headless", "--monkey", "0"}, "--monkey wants a number of events 1..100000000, not '0'"},
        {{"--headless", "--monkey", "many"}, "--monkey wants a number of events 1..100000000, not 'many'"},
        {{"--monkey", "10"}, "--monkey is for --headless runs"},
        {{"--headless", "--monkey", "10", "--script", "a"}, "--monkey runs without a --script"},
    };
    // Each case gets a fresh object and an empty error, so no message can be left over from the
    // case before.
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, HelpListsEveryOptionAndCommand) {
    const std::string help = runner::helpText();
    // A plain substring search: a missing word fails by its own name and the loop goes on, so one
    // run reports all that are missing.
    for (const char* word :
         {"--window",      "--assets",   "--data",       "--seed",       "--offline", "--headless", "--script",
          "--monkey",      "wait S",     "tap X Y",      "tap @IMAGE",   "key back",  "host back",  "host reward",
          "host nohelper", "background", "context lost", "--sdl-assets", "shot FILE", "dump FILE",  "--art-set"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

// A file that cannot be opened gives an empty string, not an error; callers have to check for
// that.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Options, TheManPageAndTheReadmeTellWhatHelpTells) {
    const std::string help = runner::helpText();
    // The path is joined by the compiler from adjacent literals, so TARVELLE_SOURCE_DIR has to be
    // defined as a quoted string.
    std::string man = readText(TARVELLE_SOURCE_DIR "/desktop/tarvelle.6");
    const std::string readme = readText(TARVELLE_SOURCE_DIR "/README.md");
    // Stops at a missing file here, before each search below fails for the same reason.
    ASSERT_FALSE(man.empty());
    ASSERT_FALSE(readme.empty());
    // roff escapes its dashes
    for (size_t at = man.find("\\-"); at != std::string::npos; at = man.find("\\-", at)) man.erase(at, 1);
    // With the backslashes erased, \-\-window in the page reads --window, so the plain spelling
    // can be searched for.
    for (const char* option : {"--window", "--assets", "--data", "--seed", "--offline", "--sdl-assets", "--headless",
                               "--script", "--help", "--version", "context lost", "--art-set"})
        EXPECT_NE(man.find(option), std::string::npos) << option;
    // The behaviours a user has to know of, in all three.
    for (const char* fact : {"temporary", "letterbox"}) {
        // The search is case-sensitive: the help, the page and the readme each need the word in
        // lower case at least once.
        EXPECT_NE(help.find(fact), std::string::npos) << fact;
        EXPECT_NE(man.find(fact), std::string::npos) << fact;
        EXPECT_NE(readme.find(fact), std::string::npos) << fact;
    }
}

}  // namespace
