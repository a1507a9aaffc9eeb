// The item chooser: a level scene in which the player picks items from
// categories. A category bar (or strip) holds one button per category, in
// pages behind two arrows; tapping a button slides the item panel in from
// the right, which shows the open category's items a page at a time behind
// two more arrows. A tapped item pulses, goes on the figure at once and
// plays a sparkle trail over the changed part; items may be locked behind
// rewarded videos (the frame's tool locks). Once every category was used the
// scene gives the frame's completion signal, if its table asks for one.
//
// Each chooser scene is its ChooserTable (what differs between scenes is a
// value there, never a test of which scene this is) and its figure: it
// builds the figure in createContent() around CreateBottomPanel() and
// CreateSidePanel(), and puts a chosen item on it in putOnFigure().
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Pane.h"
#include "game/activities/ActivityScene.h"

// A position that depends on the orientation of the design.
struct OrientedPoint {
    eng::Point landscape, portrait;
    eng::Point at() const;
};

// A lockable item and its lock slot.
struct ItemLock {
    int item;
    int slot;
};

struct ChooserCategory {
    const char* button;             // the category button's picture
    eng::Point buttonAt;            // before the bar's band shift
    const char* itemPattern;        // the panel item's picture, %d: the item number
    int itemsPerPage;               // items on one item page
    std::vector<eng::Point> spots;  // in the item panel, by (item - 1) % itemsPerPage
    float itemScale;                // the items' display scale
    float pulseScale;               // a tapped item pulses to this and back
    double trailSeconds;            // the sparkle trail's spline
    std::vector<eng::Point> trail;  // the trail's control points, in scene-layer space
    std::vector<ItemLock> locks;    // in the order the overlays are added
    float lockScale = 1.0f;         // the overlays' own scale (for items shown small)
};

struct ChooserTable {
    int itemsPerCategory = 10;
    std::vector<ChooserCategory> categories;

    // Category bar.
    bool barOwnLayer = false;  // the bar is a layer of its own, else loose sprites on the scene layer
    int barZ = 0;              // z-order of the bar layer, or of each loose sprite
    const char* barBase = "Panel.png";
    OrientedPoint barBaseAt;
    eng::Point barBaseAnchor{0.5f, 0};
    bool barBaseMirrored = true;  // a mirrored copy hangs below the base
    bool barFollowsBand = true;   // bar positions are lowered by phonePosChange / 3
    int buttonsPerBarPage = 0;    // 0: every button shown, no bar pages and no bar arrows
    OrientedPoint barNextAt, barPrevAt;
    bool barArrowsBeforeButtons = false;
    float buttonHitScale = 0.5f;  // a category button reacts only above this scale

    // Item panel.
    int panelZ = 0;
    OrientedPoint panelBaseAt;  // "SP_Panel.png", anchored at its right edge
    eng::Point itemNextAt, itemPrevAt;
    uint8_t itemPrevOpacity = 255;  // the previous arrow's opacity when built
    bool panelOnlyWhenIn = false;   // the panel takes taps only once it has fully come in

    // Sparkle trail.
    double markerSeconds = 0.9;  // no new trail while the last one's marker runs
    int trailZ = 0;
    int sparkleSounds = 2;  // "Sparkle_%d.mp3" with 2 .. 1 + sparkleSounds

    // Completion: once every category was used, flag `completionFlag` of the
    // used-category flags 1..flagCount is set and the signal given. 0: none.
    int flagCount = 0;
    int completionFlag = 0;
    float completionPulseScale = 0.9f;
    double completionPulseSeconds = 0.2;
};

class ItemChooser : public ActivityScene {
public:
    ItemChooser(const ActivityFacts& facts, const ChooserTable& table);

    int categoryCount() const { return static_cast<int>(table_.categories.size()); }
    int openCategory() const { return openCategory_; }
    int barPage() const { return barPage_; }
    int itemPage() const { return itemPage_; }
    int chosenItem() const { return chosenItem_; }
    bool usedFlag(int flag) const { return usedFlags_[static_cast<size_t>(flag)] != 0; }

    eng::Pane* barLayer() const { return barLayer_; }  // nullptr for a bar of loose sprites
    eng::ImageNode* barBase() const { return barBase_; }
    eng::ImageNode* categoryButton(int category) const { return buttons_[static_cast<size_t>(category - 1)]; }
    eng::ImageNode* barNextArrow() const { return barNext_; }
    eng::ImageNode* barPrevArrow() const { return barPrev_; }
    eng::Pane* itemPanel() const { return itemPanel_; }
    eng::ImageNode* item(int category, int item) const {
        return items_[static_cast<size_t>(category - 1)][static_cast<size_t>(item - 1)];
    }
    eng::ImageNode* itemNextArrow() const { return itemNext_; }
    eng::ImageNode* itemPrevArrow() const { return itemPrev_; }

protected:
    // Builds the category bar (or strip) with its buttons and arrows.
    void CreateBottomPanel();
    // Builds the item panel off screen to the right, its items and arrows.
    void CreateSidePanel();
    // Shows bar page barPage().
    void BPNextPreviousManage();
    // Brings the item panel in (the first time) and shows item page
    // itemPage() of the open category.
    void BottomPanelTouchManage();
    // The sparkle trail over the part the open category changes.
    void ToolCompletionParticlePos();
    // The chosen item of the open category: marks the category used, puts
    // the item on the figure, plays the trail and tests for completion.
    void ChangeCharacterItem();
    // Puts an item on the scene's figure and keeps it in the look state.
    virtual void putOnFigure(int category, int item) = 0;
    // The pictures putOnFigure() would show for an item (decoded ahead
    // while the item is shown in the panel).
    virtual std::vector<std::string> wornPictures(int category, int item) const {
        (void)category;
        (void)item;
        return {};
    }

    void addLocks() override;
    bool touchItems(eng::Point p) override;
    int getToolNo(int category, int item) const override;

    const ChooserTable& table() const { return table_; }

private:
    const ChooserCategory& category(int c) const { return table_.categories[static_cast<size_t>(c - 1)]; }
    // The bar's positions move with the phone band when the table says so.
    eng::Point onBar(eng::Point at) const;
    // A touch (scene-layer space) on a node, wherever its parent sits.
    bool hits(const eng::SceneNode* node, eng::Point p) const;
    // An arrow reacts only at full opacity and while it is not pulsing.
    bool arrowTapped(const eng::ImageNode* arrow, eng::Point p) const;
    void createBarArrows(eng::SceneNode* parent);
    void createBarButtons(eng::SceneNode* parent);
    bool tapItem(eng::Point p);

    const ChooserTable& table_;
    eng::Pane* barLayer_ = nullptr;
    eng::ImageNode* barBase_ = nullptr;
    eng::ImageNode* barNext_ = nullptr;
    eng::ImageNode* barPrev_ = nullptr;
    std::vector<eng::ImageNode*> buttons_;
    eng::Pane* itemPanel_ = nullptr;
    eng::ImageNode* panelBase_ = nullptr;
    std::vector<std::vector<eng::ImageNode*>> items_;
    eng::ImageNode* itemNext_ = nullptr;
    eng::ImageNode* itemPrev_ = nullptr;

    int barPage_ = 0;
    int firstButton_ = 0, lastButton_ = 0;
    int openCategory_ = 0;
    int itemPage_ = 0;
    int firstItem_ = 0, lastItem_ = 0;
    int chosenItem_ = 0;
    std::vector<uint8_t> usedFlags_;  // numbered from 1; [0] unused
};
