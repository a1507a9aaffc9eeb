// The common part of the ornament levels (hand ornaments, leg ornaments,
// the waist belt): a row of tool buttons, each with one decoration on the
// figure. A tap on a free tool presses it, shows its decoration and steps
// it to the next of ten designs, with a sparkle at the decoration; once
// every decoration has been shown in the visit, the scene celebrates.
// A scene gives its table, where its design counters live, and what is
// truly its own (the figure, a panel picture).
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "game/activities/ActivityScene.h"

struct DecorationTool {
    eng::Point button;  // lowered by phonePosChange / 3 on phones
    eng::Point item;    // in the decorations' parent
    int itemZ;
    int lockSlot;  // 0: never locked
};

struct DecorationRules {
    const char* buttonImage;  // "%d": tool number from 1
    const char* itemImage;    // "%d", "%d": tool number, design 1..10
    unsigned buttonZ;
    unsigned itemZ;           // every decoration's z when created
    std::vector<int> raised;  // tools whose decoration then moves to its own itemZ, in this order
    float pulseScale;         // the next button's pulse once complete
    double pulseSeconds;      // each way
    // The decorations and the scene layer carry tag 2 as "shown" and
    // "complete" (else the marks are the scene's own).
    bool tagsMarkUse;
    std::vector<DecorationTool> tools;
};

class DecorationLevel : public ActivityScene {
public:
    DecorationLevel(const ActivityFacts& facts, const DecorationRules& rules);

    int toolCount() const { return static_cast<int>(rules_.tools.size()); }
    eng::ImageNode* toolButton(int tool) const { return buttons_[tool - 1].get(); }
    eng::ImageNode* decoration(int tool) const { return items_[tool - 1]; }
    int currentTool() const { return current_; }  // the tool tapped last, from 1; 0 before
    // The design each tool's decoration shows next after (0: none yet).
    virtual int* designCounters() = 0;

protected:
    void createButtons();
    void createDecorations(eng::SceneNode* parent);
    void addLocks() override;
    bool touchItems(eng::Point p) override;
    int getToolNo(int tool, int) const override;

private:
    void useTool(int tool);
    bool allShown() const;

    const DecorationRules& rules_;
    std::vector<eng::Ref<eng::ImageNode>> buttons_;  // the scene keeps its buttons
    std::vector<eng::ImageNode*> items_;
    std::vector<bool> shown_;
    int current_ = 0;
};

// The bottom panel of the henna and ornament levels: "Panel.png" standing on
// `position` by its bottom centre, with a mirrored copy below it that fills
// the band down to the screen's edge.
eng::ImageNode* createBottomPanel(eng::SceneNode* parent, eng::Point position, unsigned z);
