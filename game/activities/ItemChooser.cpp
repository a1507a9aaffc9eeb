/*
 * Runs a scene in which a bar of category buttons opens a side panel of items, and a tapped item
 * goes on a figure. The table supplies the layout, paging, locks and completion rule, and the
 * scene supplies putOnFigure and wornPictures. touchItems changes a page number or the open
 * category, then calls BPNextPreviousManage or BottomPanelTouchManage, which rebuild what is shown
 * from that state. An unlocked item goes on through tapItem to ChangeCharacterItem, which dresses
 * the figure, starts the sparkle trail and counts the categories used. Both panels must be created
 * before locks are added or touches handled.
 */
#include "game/activities/ItemChooser.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/EmitterNode.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/tween/Tween.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;
namespace tw = eng::tw;

namespace {

// The x of the panel is also its state: any value but 0 means that it is not yet fully in.
constexpr Point kPanelOut(1300, 0);
constexpr uint8_t kDimmed = 150;
constexpr eng::Rgba kWhite(1, 1, 1, 1);

// The pulse ends at `up`, so this must be the node's resting scale or the node would stay at a
// wrong size.
void pulse(eng::SceneNode* node, float down, float up) {
    node->runTween(tw::chain(tw::scaleTo(0.2, down), tw::scaleTo(0.2, up)));
}

}  // namespace

Point OrientedPoint::at() const { return byOrientation(landscape, portrait); }

// The flags are indexed directly by category and by completion flag, so the size is the largest
// index plus one: a flag count of 15, completion flag 11 and five categories give 16 entries.
ItemChooser::ItemChooser(const ActivityFacts& facts, const ChooserTable& table)
    : ActivityScene(facts),
      table_(table),
      // Every category marks its own flag, whatever the table's flag count.
      usedFlags_(static_cast<size_t>(
                     std::max({table.flagCount, table.completionFlag, static_cast<int>(table.categories.size())}) + 1),
                 0) {}

// Keeps the bar's parts in line with a band that moves down on phones: with a phonePosChange of 60
// they all go 20 lower.
Point ItemChooser::onBar(Point at) const { return table_.barFollowsBand ? at - Point(0, phonePosChange / 3) : at; }

// A bounding box is in the space of the node's parent, while the point is in the scene's. Without
// the conversion, nodes in the sliding item panel would be tested at the wrong place. The node
// must have a parent.
bool ItemChooser::hits(const eng::SceneNode* node, Point p) const {
    const eng::SceneNode* parent = node->parent();
    const Point local = parent == this ? p : parent->toNodeSpace(toWorldSpace(p));
    return node->boundingBox().contains(local);
}

// The null test serves tables without bar paging, which get no bar arrows. An arrow must also be
// lit: touchItems changes the page number without a range check, so the dimmed arrows are what
// keep it within the first and last page.
bool ItemChooser::arrowTapped(const eng::ImageNode* arrow, Point p) const {
    return arrow && hits(arrow, p) && freeToTap(arrow, kAnyScale, true);
}

void ItemChooser::CreateBottomPanel() {
    eng::SceneNode* parent = this;
    if (table_.barOwnLayer) {
        auto layer = eng::make<eng::Pane>();
        addChild(layer, table_.barZ);
        barLayer_ = layer.get();
        parent = barLayer_;
    }
    // Loose sprites carry the bar's z-order themselves; in its own layer
    // they lie at 0.
    const unsigned z = table_.barOwnLayer ? 0u : static_cast<unsigned>(table_.barZ);
    barBase_ = createSprite(parent, table_.barBase, onBar(table_.barBaseAt.at()), z);
    barBase_->setAnchor(table_.barBaseAnchor);
    if (table_.barBaseMirrored) {
        const eng::Extent size = barBase_->contentSize();
        eng::ImageNode* copy = createSprite(barBase_, table_.barBase, Point(size.w / 2, 0));
        // The copy lies behind the base, flipped about its own bottom edge, which sits on the
        // base's bottom edge. It therefore reaches downward from there.
        copy->setLocalZ(-1);
        copy->setScale(1, -1);
        copy->setAnchor(Point(0.5f, 0));
    }
    // Arrows and buttons share one z, so the order of creation settles which is drawn over the
    // other where they overlap.
    if (table_.barArrowsBeforeButtons) {
        createBarArrows(parent);
        createBarButtons(parent);
    } else {
        createBarButtons(parent);
        createBarArrows(parent);
    }
}

// A page size of 0 means that all buttons fit at once, so no arrows are made. The previous arrow
// is the next picture mirrored, and it starts dimmed because the bar opens on its first page.
void ItemChooser::createBarArrows(eng::SceneNode* parent) {
    if (table_.buttonsPerBarPage == 0) return;
    const unsigned z = table_.barOwnLayer ? 0u : static_cast<unsigned>(table_.barZ);
    barNext_ = createSprite(parent, "Panel_Next.png", onBar(table_.barNextAt.at()), z);
    barPrev_ = createSprite(parent, "Panel_Next.png", onBar(table_.barPrevAt.at()), z);
    barPrev_->setScaleX(-1);
    barPrev_->setOpacity(kDimmed);
}

// Every button is created now, and those of later pages are shrunk to scale 0. With five
// categories at three a page, buttons 4 and 5 start shrunk and the shown range is 1..3. Buttons
// are added in category order, so category c is at index c - 1.
void ItemChooser::createBarButtons(eng::SceneNode* parent) {
    const unsigned z = table_.barOwnLayer ? 0u : static_cast<unsigned>(table_.barZ);
    const int perPage = table_.buttonsPerBarPage == 0 ? categoryCount() : table_.buttonsPerBarPage;
    for (int c = 1; c <= categoryCount(); ++c) {
        eng::ImageNode* button = createSprite(parent, category(c).button, onBar(category(c).buttonAt), z);
        if (c > perPage) button->setScale(0);  // bar page 0 shows the first page's buttons
        buttons_.push_back(button);
    }
    firstButton_ = 1;
    lastButton_ = std::min(perPage, categoryCount());
}

// Builds the items of every category at once, all at scale 0. Opening a category later only has to
// grow the right ones.
void ItemChooser::CreateSidePanel() {
    auto panel = eng::make<eng::Pane>();
    addChild(panel, table_.panelZ);
    panel->setPosition(kPanelOut);  // off screen to the right
    itemPanel_ = panel.get();

    panelBase_ = createSprite(itemPanel_, "SP_Panel.png", table_.panelBaseAt.at());
    panelBase_->setAnchor(Point(1, 0.5f));  // its right edge on the screen's right edge

    items_.assign(table_.categories.size(), {});
    for (int c = 1; c <= categoryCount(); ++c) {
        const ChooserCategory& cat = category(c);
        for (int k = 1; k <= table_.itemsPerCategory; ++k) {
            // Pages share the same spots: at two a page, items 1, 3 and 5 use the first spot and
            // items 2, 4 and 6 the second. A category therefore needs at least itemsPerPage spots.
            const Point at = cat.spots[static_cast<size_t>((k - 1) % cat.itemsPerPage)];
            eng::ImageNode* item = createSprite(itemPanel_, eng::strFormat(cat.itemPattern, k), at, 0, 0);
            items_[static_cast<size_t>(c - 1)].push_back(item);
        }
    }
    // The bar's next arrow picture points right: turned by 90 it points down.
    itemNext_ = createSprite(itemPanel_, "Panel_Next.png", table_.itemNextAt);
    itemNext_->setRotation(90);
    itemPrev_ = createSprite(itemPanel_, "Panel_Next.png", table_.itemPrevAt);
    itemPrev_->setRotation(-90);
    itemPrev_->setOpacity(table_.itemPrevOpacity);
}

// Works on the item sprites, so CreateSidePanel must have run before it.
void ItemChooser::addLocks() {
    for (int c = 1; c <= categoryCount(); ++c) {
        for (const ItemLock& lock : category(c).locks) {
            eng::ImageNode* overlay = addToolLock(item(c, lock.item), lock.slot);
            if (category(c).lockScale != 1.0f) overlay->setScale(category(c).lockScale);
        }
    }
}

// Returns 0 both for an item without a lock and for a category out of range.
int ItemChooser::getToolNo(int c, int k) const {
    if (c < 1 || c > categoryCount()) return 0;
    for (const ItemLock& lock : category(c).locks) {
        if (lock.item == k) return lock.slot;
    }
    return 0;
}

// Shows the buttons of barPage_ and sets both arrows to match. With five categories at three a
// page, page 1 works out as 4..6, is cut to 4..5 and dims the next arrow.
void ItemChooser::BPNextPreviousManage() {
    const int perPage = table_.buttonsPerBarPage;
    if (perPage == 0) return;  // every button is always shown
    for (eng::ImageNode* button : buttons_) {
        // Tweens are stopped before the scale is set; a pulse or growth still running would
        // otherwise bring a hidden button back.
        button->stopAllTweens();
        button->setScale(0);
    }
    firstButton_ = perPage * barPage_ + 1;
    lastButton_ = perPage * barPage_ + perPage;
    if (lastButton_ < categoryCount()) {
        barNext_->setOpacity(255);
    } else {
        lastButton_ = categoryCount();
        barNext_->setOpacity(kDimmed);
    }
    barPrev_->setOpacity(barPage_ == 0 ? kDimmed : 255);
    for (int c = firstButton_; c <= lastButton_; ++c) {
        categoryButton(c)->runTween(tw::elasticIn(tw::scaleTo(0.2, 1.0f), 0.2f));
    }
}

// Shows page itemPage_ of openCategory_, which the caller must have set, and slides the panel in
// if it is not there yet.
void ItemChooser::BottomPanelTouchManage() {
    if (itemPanel_->position().x != 0) {
        itemPanel_->stopAllTweens();
        // The hold is given the same one second as the slide below.
        HoldTouchOFF(1.0f);
        itemPanel_->runTween(tw::moveTo(1.0, Point(0, 0)));
    }
    // Clears the items of all categories, not just the open one, since the page shown before may
    // belong to another.
    for (auto& row : items_) {
        for (eng::ImageNode* item : row) {
            item->stopAllTweens();
            item->setScale(0);
        }
    }
    itemPrev_->setOpacity(itemPage_ == 0 ? kDimmed : 255);
    const ChooserCategory& cat = category(openCategory_);
    firstItem_ = cat.itemsPerPage * itemPage_ + 1;
    lastItem_ = cat.itemsPerPage * itemPage_ + cat.itemsPerPage;
    // With ten items at three a page, page 3 works out as 10..12 and is cut to item 10. At two a
    // page, page 4 ends exactly on 10, which also counts as the last page and dims the arrow.
    if (lastItem_ < table_.itemsPerCategory) {
        itemNext_->setOpacity(255);
    } else {
        lastItem_ = table_.itemsPerCategory;
        itemNext_->setOpacity(kDimmed);
    }
    std::vector<std::string> worn;
    for (int k = firstItem_; k <= lastItem_; ++k) {
        item(openCategory_, k)->runTween(tw::elasticOut(tw::scaleTo(0.8, cat.itemScale), 0.8f));
        const std::vector<std::string> pictures = wornPictures(openCategory_, k);
        worn.insert(worn.end(), pictures.begin(), pictures.end());
    }
    // What the items shown would put on the figure is decoded now, off the
    // main thread, while they grow (or the panel comes in): a tap finds its
    // picture's page up, whichever page the art pack put it on.
    eng::conductor().textures().preload(worn);
}

// Bar arrows are tried first, then category buttons, then the item panel. A touch that the bar has
// used still goes on to the panel checks below. The result is false only when tapItem meets a
// locked item.
bool ItemChooser::touchItems(Point p) {
    if (arrowTapped(barNext_, p)) {
        TapButton();
        pulse(barNext_, 0.9f, 1.0f);
        ++barPage_;
        BPNextPreviousManage();
    } else if (arrowTapped(barPrev_, p)) {
        TapButton();
        pulse(barPrev_, 0.9f, 1.0f);
        --barPage_;
        BPNextPreviousManage();
    } else {
        for (int c = 1; c <= categoryCount(); ++c) {
            eng::ImageNode* button = categoryButton(c);
            if (!hits(button, p) || !freeToTap(button, table_.buttonHitScale)) continue;
            TapItem();
            openCategory_ = c;
            pulse(button, 0.9f, 1.0f);
            // A category opens on its first page, even when it is the one already open.
            itemPage_ = 0;
            BottomPanelTouchManage();
            break;
        }
    }
    // Before the first category is chosen there is no row of items to look up.
    if (openCategory_ == 0) return true;
    if (table_.panelOnlyWhenIn && itemPanel_->position().x != 0) return true;

    if (arrowTapped(itemNext_, p)) {
        TapButton();
        pulse(itemNext_, 0.9f, 1.0f);
        ++itemPage_;
        BottomPanelTouchManage();
        return true;
    }
    if (arrowTapped(itemPrev_, p)) {
        TapButton();
        pulse(itemPrev_, 0.9f, 1.0f);
        --itemPage_;
        BottomPanelTouchManage();
        return true;
    }
    return tapItem(p);
}

// The loop covers the whole category, not just the shown page: items on other pages are at scale 0
// and leave no area to hit. Returns false for a locked item, and true for a choice or a miss.
bool ItemChooser::tapItem(Point p) {
    const ChooserCategory& cat = category(openCategory_);
    for (int k = 1; k <= table_.itemsPerCategory; ++k) {
        eng::ImageNode* shown = item(openCategory_, k);
        if (!hits(shown, p) || !freeToTap(shown, 0.0f)) continue;
        // A locked item is not applied: after the unlock the player taps it again.
        if (!tapLockable(getToolNo(openCategory_, k))) return false;
        shown->setOpacity(255);
        chosenItem_ = k;
        // Returns to the category's own item scale, the size to which BottomPanelTouchManage grew
        // it.
        pulse(shown, cat.pulseScale, cat.itemScale);
        ChangeCharacterItem();
        break;
    }
    return true;
}

// Marks the category as used before counting, so the choice that completes the set is part of the
// sum. A second item from the same category sets the same flag and adds nothing.
void ItemChooser::ChangeCharacterItem() {
    if (openCategory_ == 0) return;
    usedFlags_[static_cast<size_t>(openCategory_)] = 1;
    putOnFigure(openCategory_, chosenItem_);
    ToolCompletionParticlePos();
    // A completion flag of 0 means that the table asks for no signal here.
    if (table_.completionFlag == 0) return;
    int used = 0;
    for (uint8_t flag : usedFlags_) used += flag;
    // The completion flag joins the sum, so the signal comes once a visit.
    if (used == categoryCount()) {
        usedFlags_[static_cast<size_t>(table_.completionFlag)] = 1;
        giveCompletionSignal(table_.completionPulseScale, table_.completionPulseSeconds);
    }
}

// Sends a sparkle emitter along the open category's trail with a random sound, unless the marker
// of the last trail is still running.
void ItemChooser::ToolCompletionParticlePos() {
    // The background's one running tween is the marker of a trail still
    // under way: a second one would only smear over the first.
    if (background_->runningTweens() == 1) return;
    // The delay changes nothing on the background; it exists only to be counted by the check
    // above.
    background_->runTween(tw::delay(table_.markerSeconds));

    auto trail = eng::make<eng::EmitterNode>("ToolCompletion.plist", eng::conductor().textures());
    trail->setPosition(designCentre());
    addChild(trail, table_.trailZ);
    // A duration of -1 lets the emitter run without an end, so the last step of the tween below
    // has to stop it.
    trail->setDuration(-1);
    trail->setScale(0.3f);
    trail->setStartColor(kWhite);
    trail->setStartColorVariance(kWhite);
    trail->setEndColor(kWhite);
    trail->setEndColorVariance(kWhite);
    trail->setTotalParticles(150);
    // Held still until the tween's first step resets it, when it begins to emit.
    trail->stopSystem();

    // Three sounds give numbers 2..4. The table's count must not be 0, as it is the divisor.
    const int sound = 2 + static_cast<int>(eng::randomSource().next32() % static_cast<uint32_t>(table_.sparkleSounds));
    playSound(eng::strFormat("Sparkle_%d.mp3", sound));

    const ChooserCategory& cat = category(openCategory_);
    // A plain pointer is enough, because the tween runs on the node it points to. A counted
    // reference in the callbacks could keep the node alive through its own tween.
    eng::EmitterNode* node = trail.get();
    trail->runTween(tw::chain(tw::call([node] { node->resetSystem(); }),
                              tw::splineTo(cat.trailSeconds, cat.trail, 1.0f), tw::call([node] {
                                  node->stopSystem();
                                  // Gone once its last particle has died, so
                                  // trails do not pile up in the scene.
                                  node->setAutoRemoveOnFinish(true);
                              })));
}
