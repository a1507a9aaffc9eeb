// The level table: a row for every level and none for other numbers, each
// row's lock keys, and route codes that are the levels' own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/top/Levels.h"

namespace {

TEST(LevelFacts, EveryLevelHasItsRowAndOtherNumbersAreRefused) {
    for (int level = 1; level <= 10; ++level) {
        const Level* row = levelNumbered(level);
        ASSERT_NE(row, nullptr) << level;
        const ActivityFacts* facts = &row->facts;
        EXPECT_EQ(facts->level, level);
        EXPECT_NE(row->make, nullptr) << level;
        EXPECT_EQ(facts->next, level == 10 ? 0 : level + 1);
    }
    for (int bad : {0, -1, 11, 20, 100000}) EXPECT_EQ(levelNumbered(bad), nullptr) << bad;
}

TEST(LevelFacts, LockKeysFollowEachRowsRule) {
    struct Case {
        int level, slot;
        const char* key;
    };
    const Case cases[] = {
        {2, 1, "GajraView_1"},       {3, 2, "HandMehndi_2"},   {5, 4, "LegMehndi_4"},     {8, 4, "DressupView_4"},
        {8, 100, "DressupView_100"}, {8, 101, "MakeupView_1"}, {8, 130, "MakeupView_30"}, {10, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lockKeyOf(levelNumbered(c.level)->facts, c.slot), c.key) << c.level << "/" << c.slot;
}

}  // namespace
