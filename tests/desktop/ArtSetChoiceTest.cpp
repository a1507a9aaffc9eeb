// The runner's choice of art set: the 2x set from 1.25 window pixels per
// design unit, or the one asked for; a 2x set that is not there is the 1x
// one, said in one log line, and the game reads on from the asset root.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/harness/TempDir.h"

namespace {

struct Lines {
    Lines() {
        eng::setLogSink([this](eng::LogLevel, const std::string& line) { all.push_back(line); });
    }
    ~Lines() { eng::setLogSink(nullptr); }
    std::vector<std::string> all;
};

TEST(ArtSetChoice, ByTheScreenOrAsAskedAndThe1xSetWhenThe2xIsMissing) {
    testing_support::TempDir base;
    const std::string with = base / "with", without = base / "without";
    for (const std::string& root : {with, without}) std::filesystem::create_directories(root);
    std::filesystem::create_directories(runner::twoXSetDir(with));
    testing_support::writeFile(runner::twoXSetDir(with) + "/pack-index.txt", "# empty\n");
    ASSERT_EQ(runner::twoXSetDir(with + "/"), with + "-2x");

    const struct {
        bool setThere;
        int forced;
        float pixelsPerUnit;
        int chosen;
    } cases[] = {
        {true, 0, 1.0f, 1},  {true, 0, 1.24f, 1}, {true, 0, 1.25f, 2}, {true, 0, 1.41f, 2},
        {true, 1, 2.0f, 1},  {true, 2, 1.0f, 2},  {false, 0, 2.0f, 1}, {false, 2, 1.0f, 1},
    };
    const std::vector<std::string> before = eng::Files::searchPaths();
    for (const auto& c : cases) {
        const std::string root = c.setThere ? with : without;
        const std::string what = root + " forced " + std::to_string(c.forced) + " at " + std::to_string(c.pixelsPerUnit);
        eng::Files::setSearchPaths({root});
        Lines log;
        EXPECT_EQ(runner::useArtSetFor(root, c.forced, c.pixelsPerUnit), c.chosen) << what;
        // The set's folder is searched first and its images measure 2 pixels a unit.
        EXPECT_EQ(eng::Files::searchPaths().size(), c.chosen == 2 ? 2u : 1u) << what;
        EXPECT_EQ(eng::Files::searchPaths().back(), root) << what;
        EXPECT_EQ(eng::Assets::pixelsPerUnitOf(runner::twoXSetDir(root) + "/a.png"), c.chosen) << what;
        EXPECT_EQ(eng::Assets::pixelsPerUnitOf(root + "/a.png"), 1) << what;
        ASSERT_EQ(log.all.size(), 1u) << what;
        const bool missing = c.chosen == 1 && (c.forced == 2 || (c.forced == 0 && c.pixelsPerUnit >= 1.25f));
        EXPECT_EQ(log.all[0].find("no 2x set at " + runner::twoXSetDir(root)) != std::string::npos, missing)
            << log.all[0];
    }
    eng::Assets::useArtSet("", 1);
    eng::Files::setSearchPaths(before);
}

}  // namespace
