#include "game/activities/HandBackMehndi.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/activities/DecorationLevel.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;
namespace tw = eng::tw;

struct MehndiMode {
    struct Placement {
        Point at;
        float scaleX, scaleY;  // negative mirrors
    };
    int level;
    const char* limb;
    const char* blackDesign;  // "%d": design 1..10
    const char* thumbnail;    // "%d": design 1..10
    int* lookState;
    Placement rightLimb, leftLimb;
    // Each limb's copy hung upside down from its top edge, by its scale x;
    // 0: no copy.
    float rightAboveX, leftAboveX;
    Placement rightGuide, leftGuide;
    int slotOfIndex[10];  // thumbnail index -> lock slot (0: never locked)
};

namespace {

constexpr int kDesigns = 10;
constexpr int kPerPage = 3;
constexpr int kPages = 4;
constexpr float kPanelY = 190;
constexpr float kSlotSpacing = 200;
constexpr uint8_t kDimmed = 150;
constexpr eng::Rgb kSelectedTint(255, 100, 255);

const MehndiMode kHands = {
    3,                               // level
    "Hand_Front.png",                // limb
    "HM_BlackMehndi_%d.png",         // black design
    "HM_MehandiThumb%d.png",         // thumbnail
    &WhichHandMehandiTouch,          // look state
    {{563, 756}, -1, 1},             // right limb
    {{198, 756}, 1, 1},              // left limb
    -1,                              // copy above the right limb
    1,                               // copy above the left limb
    {{565, 749}, -0.85f, -0.85f},    // right guide
    {{198, 756}, 0.85f, -0.85f},     // left guide
    {0, 1, 0, 0, 0, 2, 0, 0, 3, 0},  // lock slot of each thumbnail
};
const MehndiMode kLegs = {
    5,                               // level
    "Leg_Front.png",                 // limb
    "LM_BlackMehandi_%d.png",        // black design
    "LM_MehandiThumb%d.png",         // thumbnail
    &WhichLegMehandiTouch,           // look state
    {{581, 716}, 1, 1},              // right limb
    {{186, 716}, -1, 1},             // left limb
    0,                               // no copy above the right limb
    0,                               // nor the left
    {{566, 680}, 1, 1},              // right guide
    {{201, 678}, -1, 1},             // left guide
    {0, 0, 1, 0, 0, 0, 0, 2, 3, 4},  // lock slot of each thumbnail
};

const MehndiMode& modeOf(int level) { return level == 3 ? kHands : kLegs; }

eng::ImageNode* place(eng::SceneNode* parent, const std::string& image, const MehndiMode::Placement& p) {
    return createSprite(parent, image, p.at, 0, p.scaleX, p.scaleY);
}

// The copy continues the limb beyond its top edge (the band tall phones show).
void hangAbove(eng::ImageNode* limb, float scaleX) {
    if (scaleX == 0) return;
    const eng::Extent size = limb->contentSize();
    eng::ImageNode* above = createSprite(limb, limb->image(), Point(size.w / 2, size.h), 0, scaleX, -1);
    above->setAnchor(Point(0.5f, 1));
}

bool isHit(const eng::SceneNode* node, Point p) { return node->boundingBox().contains(p); }

}  // namespace

eng::Ref<eng::Stage> HandBackMehndi::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<HandBackMehndi>(facts, capture);
}

HandBackMehndi::HandBackMehndi(const ActivityFacts& facts) : ActivityScene(facts), mode_(modeOf(facts.level)) {}

bool HandBackMehndi::handMode() const { return &mode_ == &kHands; }

void HandBackMehndi::createContent() {
    rightLimb_ = place(this, mode_.limb, mode_.rightLimb);
    hangAbove(rightLimb_, mode_.rightAboveX);
    leftLimb_ = place(this, mode_.limb, mode_.leftLimb);
    hangAbove(leftLimb_, mode_.leftAboveX);
    const std::string first = eng::strFormat(mode_.blackDesign, 1);
    rightGuide_ = place(this, first, mode_.rightGuide);
    leftGuide_ = place(this, first, mode_.leftGuide);
    rightGuide_->setOpacity(255);
    leftGuide_->setOpacity(255);
    CreateSidePanel();
}

void HandBackMehndi::CreateSidePanel() {
    auto layer = eng::make<eng::Pane>();
    addChild(layer, 5);
    designPanel_ = layer.get();

    const float x = byOrientation(512.0f, 384.0f);
    panelPicture_ = createBottomPanel(designPanel_, Point(x, 0), 0);
    page_ = 1;

    previousArrow_ = createSprite(designPanel_, "Panel_Next.png", Point(50, kPanelY), 0, -1, 1);
    previousArrow_->setOpacity(kDimmed);
    nextArrow_ = createSprite(designPanel_, "Panel_Next.png", Point(byOrientation(974.0f, 718.0f), kPanelY));
    nextArrow_->setOpacity(255);

    // Every design has its thumbnail, even when its picture is missing (it
    // then shows the placeholder): a thumbnail's place in the list is its
    // design, and so its lock.
    for (int n = 1; n <= kDesigns; ++n) {
        const Point slot(x + kSlotSpacing * static_cast<float>((n - 1) % kPerPage - 1), kPanelY);
        eng::ImageNode* thumb = createSprite(designPanel_, eng::strFormat(mode_.thumbnail, n), slot);
        if (n > kPerPage) thumb->setScale(0);
        thumbnails_.emplace_back(thumb);
    }
    thumbnails_[0]->setColor(kSelectedTint);
    chosen_ = 1;
}

void HandBackMehndi::addLocks() {
    // In slot order, as the slots are numbered.
    for (int slot = 1; slot <= kDesigns; ++slot) {
        for (int i = 0; i < kDesigns; ++i) {
            if (mode_.slotOfIndex[i] == slot) addToolLock(thumbnails_[i].get(), slot);
        }
    }
}

int HandBackMehndi::getToolNo(int, int index) const {
    return index >= 0 && index < kDesigns ? mode_.slotOfIndex[index] : 0;
}

void HandBackMehndi::showPage(int page) {
    for (const auto& thumb : thumbnails_) {
        thumb->stopAllTweens();
        thumb->setScale(0);
    }
    const int first = kPerPage * (page - 1);
    for (int i = first; i < first + kPerPage && i < static_cast<int>(thumbnails_.size()); ++i) {
        thumbnails_[i]->runTween(tw::elasticOut(tw::scaleTo(0.8, 1.0f), 0.5f));
    }
}

bool HandBackMehndi::touchItems(Point p) {
    // An arrow reacts only while it is lit and still.
    auto ready = [](const eng::ImageNode* arrow) { return freeToTap(arrow, kAnyScale, true); };
    if (isHit(nextArrow_, p) && ready(nextArrow_)) {
        TapButton();
        previousArrow_->setOpacity(255);
        nextArrow_->setOpacity(255);
        if (page_ < kPages - 1) {
            ++page_;
        } else {
            page_ = kPages;
            nextArrow_->setOpacity(kDimmed);
        }
        showPage(page_);
        return true;
    }
    if (isHit(previousArrow_, p) && ready(previousArrow_)) {
        TapButton();
        previousArrow_->setOpacity(255);
        nextArrow_->setOpacity(255);
        if (page_ > 2) {
            --page_;
        } else {
            page_ = 1;
            previousArrow_->setOpacity(kDimmed);
        }
        showPage(page_);
        return true;
    }
    // Every thumbnail under the finger, not only the first: one page's
    // thumbnails lie apart, so a touch still chooses once.
    for (int i = 0; i < static_cast<int>(thumbnails_.size()); ++i) {
        const eng::ImageNode* thumb = thumbnails_[i].get();
        const bool choosable = freeToTap(thumb, 0.0f) && thumb->color().g == 255;
        if (isHit(thumb, p) && choosable && !chooseDesign(i)) return false;
    }
    return true;
}

bool HandBackMehndi::chooseDesign(int index) {
    if (!tapLockable(getToolNo(0, index))) return false;
    eng::ImageNode* thumb = thumbnails_[index].get();
    thumb->runTween(tw::chain(tw::scaleTo(0.1, 0.8f), tw::scaleTo(0.1, 1.0f)));

    // The pulse starts with the first choice; while the second-long delay
    // beside it runs, a further choice does not celebrate again.
    if (next_->runningTweens() == 0) {
        next_->runTween(tw::forever(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.2, 1.0f))));
    }
    if (next_->runningTweens() == 1) {
        next_->runTween(tw::delay(1.0));
        setParticle(this, designCentre(), true);
    }

    for (const auto& t : thumbnails_) t->setColor(eng::Rgb::white());
    thumb->setColor(kSelectedTint);
    chosen_ = index + 1;
    *mode_.lookState = chosen_;
    const std::string design = eng::strFormat(mode_.blackDesign, chosen_);
    rightGuide_->setImage(design);
    leftGuide_->setImage(design);
    return true;
}
