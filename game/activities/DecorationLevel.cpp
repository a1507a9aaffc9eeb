/*
 * Runs a level where tapping a tool button reveals that tool's item and each further tap gives it
 * the next design. The buttons, items and shown flags run parallel to the tools in the rules: tool
 * numbers count from 1, indexes from 0. A tap passes from touchItems through the lock check to
 * useTool. The buttons must exist before addLocks runs, and the items before the first tap.
 */
#include "game/activities/DecorationLevel.h"

#include "engine/base/Log.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

constexpr int kUsedTag = 2;

// A tool is free when not pressed, not faded and not shrunk away.
bool isFree(const eng::SceneNode* tool) { return freeToTap(tool, 0.5f, true); }

}  // namespace

eng::ImageNode* createBottomPanel(eng::SceneNode* parent, Point position, unsigned z) {
    eng::ImageNode* panel = createSprite(parent, "Panel.png", position, z);
    panel->setAnchor(Point(0.5f, 0));
    const eng::Extent size = panel->contentSize();
    eng::ImageNode* below = createSprite(panel, "Panel.png", Point(size.w / 2, 0), 0, 1, -1);
    // Set apart from createSprite, whose z is unsigned, to put the flipped copy behind its parent.
    below->setLocalZ(-1);
    below->setAnchor(Point(0.5f, 0));
    return panel;
}

DecorationLevel::DecorationLevel(const ActivityFacts& facts, const DecorationRules& rules)
    : ActivityScene(facts), rules_(rules) {}

void DecorationLevel::createButtons() {
    const float lowered = phonePosChange / 3;
    for (int i = 0; i < toolCount(); ++i) {
        const Point at = rules_.tools[i].button - Point(0, lowered);
        eng::ImageNode* button = createSprite(this, eng::strFormat(rules_.buttonImage, i + 1), at, rules_.buttonZ);
        buttons_.emplace_back(button);
    }
}

void DecorationLevel::createDecorations(eng::SceneNode* parent) {
    for (int i = 0; i < toolCount(); ++i) {
        eng::ImageNode* item =
            createSprite(parent, eng::strFormat(rules_.itemImage, i + 1, 1), rules_.tools[i].item, rules_.itemZ);
        item->setOpacity(0);
        items_.push_back(item);
    }
    // Raised entries are tool numbers, so this waits until the loop has made every item.
    for (int tool : rules_.raised) items_[tool - 1]->setLocalZ(rules_.tools[tool - 1].itemZ);
    shown_.assign(items_.size(), false);
}

void DecorationLevel::addLocks() {
    for (int i = 0; i < toolCount(); ++i) {
        if (rules_.tools[i].lockSlot != 0) addToolLock(buttons_[i].get(), rules_.tools[i].lockSlot);
    }
}

int DecorationLevel::getToolNo(int tool, int) const {
    return tool >= 1 && tool <= toolCount() ? rules_.tools[tool - 1].lockSlot : 0;
}

// The lowest-numbered free button under the point wins. A locked one returns false, leaving the
// touch unclaimed; a miss still claims it.
bool DecorationLevel::touchItems(Point p) {
    for (int tool = 1; tool <= toolCount(); ++tool) {
        eng::ImageNode* button = toolButton(tool);
        if (!button->boundingBox().contains(p) || !isFree(button)) continue;
        if (!tapLockable(getToolNo(tool, 0))) return false;
        useTool(tool);
        return true;
    }
    return true;
}

void DecorationLevel::useTool(int tool) {
    const int i = tool - 1;
    current_ = tool;
    pressButton(toolButton(tool), nullptr);

    eng::ImageNode* item = items_[i];
    item->setOpacity(255);
    shown_[i] = true;
    if (rules_.tagsMarkUse) item->setTag(kUsedTag);

    int& design = designCounters()[i];
    // Designs cycle through 1 to 10: a counter at 0 gives 1, 9 gives 10, and 10 goes back to 1.
    design = design + 1 >= 11 ? 1 : design + 1;
    item->setImage(eng::strFormat(rules_.itemImage, tool, design));
    setParticle(this, item->position(), false);

    // A non-zero completion flag keeps later taps, which still change designs, from signalling
    // again.
    if (!allShown() || completionFlag() != 0) return;
    if (rules_.tagsMarkUse) setTag(kUsedTag);
    giveCompletionSignal(rules_.pulseScale, rules_.pulseSeconds);
}

bool DecorationLevel::allShown() const {
    for (bool shown : shown_) {
        if (!shown) return false;
    }
    return true;
}
