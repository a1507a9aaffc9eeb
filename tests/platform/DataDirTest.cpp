// Where the store goes: the platform's data directory (on the desktop the
// user's, under XDG_DATA_HOME or HOME) unless the runner is given --data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/Options.h"
#include "desktop/driver/DesktopSession.h"
#include "engine/base/Files.h"
#include "engine/platform/DataDir.h"
#include "tests/harness/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for one test.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Files::setWritableDir(""); }
    testing_support::TempDir tmp;
};

TEST_F(DataDirTest, TheDesktopsDataDirectoryFollowsXdgThenHome) {
    const struct {
        std::optional<std::string> xdg, home;
        std::string dir;
    } cases[] = {
        {tmp / "xdg", tmp / "home", tmp / "xdg/tarvelle"},
        {std::string("relative/xdg"), tmp / "home", tmp / "home/.local/share/tarvelle"},  // not absolute: ignored
        {std::nullopt, tmp / "home", tmp / "home/.local/share/tarvelle"},
        {std::string(""), std::nullopt, "/tmp/tarvelle"},
    };
    for (const auto& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(eng::platformDataDir(), c.dir) << c.xdg.value_or("(unset)");
    }
}

// A session (here headless; a window session starts the same way) keeps the
// store in the platform's directory, or in --data when given.
TEST_F(DataDirTest, TheSessionsStoreGoesToThePlatformDirectoryUnlessDataIsGiven) {
    EnvVar xdg("XDG_DATA_HOME", tmp / "xdg");
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "--data" : "default");
        runner::Options options;
        options.headless = true;
        if (given) options.data = tmp / "given";
        const std::string expected = given ? tmp / "given/" : tmp / "xdg/tarvelle/";
        {
            runner::DesktopSession session(options);
            std::string error;
            ASSERT_TRUE(session.start(error)) << error;
            EXPECT_EQ(eng::Files::writableDir(), expected);
        }
        // The first launch seeds the tool locks: the store file exists.
        EXPECT_TRUE(fs::is_regular_file(expected + "tarvelle.sqlite")) << expected;
        if (given) {
            EXPECT_FALSE(fs::exists(tmp / "xdg/tarvelle/tarvelle.sqlite"));
        }
    }
}

}  // namespace
