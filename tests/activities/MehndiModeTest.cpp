// Levels 3 and 5 are one scene that takes hands or legs from the level's
// facts it is handed, and leaves whichLevel as the map or the previous
// level's next button set it (they only ever set 3 or 5; the other values
// are met only here).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "game/activities/HandBackMehndi.h"
#include "game/app/Globals.h"
#include "game/top/Levels.h"
#include "tests/activities/LevelFixture.h"

namespace {

class HennaMode : public LevelFixture {
protected:
    void TearDown() override {
        whichLevel = 1;
        LevelFixture::TearDown();
    }
};

bool holdsImage(const eng::SceneNode* node, const std::string& image) {
    for (const auto& child : node->children()) {
        const auto* sprite = dynamic_cast<const eng::ImageNode*>(child.get());
        if (sprite && sprite->image() == image) return true;
    }
    return false;
}

TEST_F(HennaMode, TheLevelsRowChoosesHandsOrLegsWithTheirLocksAndNextLevel) {
    struct Case {
        int row;         // the route's row
        int whichLevel;  // as the scene finds it
        bool hands;
        int next;
    };
    const Case cases[] = {
        {3, 3, true, 4}, {5, 5, false, 6}, {3, 5, true, 4}, {5, 3, false, 6}, {3, 0, true, 4}, {5, 7, false, 6},
    };
    // Only hand design 2 is locked: an advertisement on next tells the modes' keys apart.
    eng::keyStore().setBool("HandMehndi_1", true);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", whichLevel " + std::to_string(c.whichLevel));
        whichLevel = c.whichLevel;
        const Level& row = *levelNumbered(c.row);
        auto stage = row.make(row.facts, ScreenCapture());
        auto* scene = dynamic_cast<HandBackMehndi*>(stage->children().front().get());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->handMode(), c.hands);
        EXPECT_EQ(scene->facts().next, c.next);
        EXPECT_EQ(whichLevel, c.whichLevel) << "the scene leaves whichLevel as it found it";
        EXPECT_TRUE(holdsImage(scene, c.hands ? "Hand_Front.png" : "Leg_Front.png"));
        EXPECT_EQ(scene->nextAd(), !c.hands);
        EXPECT_EQ(scene->chosenDesign(), 1);
        EXPECT_EQ(scene->designPage(), 1);
    }
}

}  // namespace
