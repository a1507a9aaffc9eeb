// The item chooser with a table of its own: what holds for every scene
// built on it, whatever its table says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityFacts.h"
#include "game/activities/ItemChooser.h"
#include "game/activities/MakeupView.h"
#include "game/app/Globals.h"
#include "game/top/Levels.h"
#include "tests/activities/LevelFixture.h"

namespace {

using eng::Point;

// The makeup level's chooser without its used-category flags and without a
// completion signal, as a scene may be written; it records what it put on.
ChooserTable withoutFlags() {
    ChooserTable t = MakeupView::chooserTable();
    t.flagCount = 0;
    t.completionFlag = 0;
    return t;
}

class BareChooser : public ItemChooser {
public:
    BareChooser(const ActivityFacts& facts, const ChooserTable& table) : ItemChooser(facts, table) {}
    int putOn = 0;

protected:
    const char* backgroundImage() const override { return "makeup bg.png"; }
    void createContent() override {
        CreateBottomPanel();
        CreateSidePanel();
    }
    void putOnFigure(int category, int item) override { putOn = category * 100 + item; }
};

class Chooser : public LevelFixture {
protected:
    void tap(const eng::SceneNode* node) {
        const Point at = eng::conductor().viewport().designToView(node->worldBox().centre());
        eng::conductor().touchDown(0, at);
        eng::conductor().touchUp(0, at);
    }
};

// Each category marks itself used even when the table counts no flags (the
// sanitizer build sees a write past the flags otherwise).
TEST_F(Chooser, EveryCategoryIsMarkedUsedWhenTheTableCountsNoFlags) {
    const ChooserTable table = withoutFlags();
    auto stage = makeActivityScene<BareChooser>(levelNumbered(1)->facts, ScreenCapture(), table);
    auto* scene = dynamic_cast<BareChooser*>(stage->children().front().get());
    eng::conductor().runStage(stage);
    run(2.5);
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        tap(scene->categoryButton(c));
        run(1.5);
        ASSERT_EQ(scene->openCategory(), c);
        // The first item on the open page that no lock covers.
        for (int k = 1; k <= table.itemsPerCategory; ++k) {
            bool locked = false;
            for (const ItemLock& lock : table.categories[static_cast<size_t>(c - 1)].locks) locked |= lock.item == k;
            if (locked || !scene->item(c, k)->visible()) continue;
            tap(scene->item(c, k));
            run(1.0);
            break;
        }
        EXPECT_EQ(scene->putOn / 100, c);
        EXPECT_TRUE(scene->usedFlag(c));
    }
    EXPECT_EQ(scene->completionFlag(), 0);
}

}  // namespace
