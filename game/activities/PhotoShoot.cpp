#include "game/activities/PhotoShoot.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"
#include "engine/tween/Tween.h"
#include "game/app/SceneHelpers.h"

using eng::Point;
namespace tw = eng::tw;

namespace {

constexpr int kBackdrops = 5;
constexpr Point kGroomAt(-120, 50);
// The touch areas, centred on the bride's lower body and on the groom's
// legs garment.
constexpr eng::Extent kBrideArea(150, 600);
constexpr eng::Extent kGroomArea(150, 700);

// The engine's "no tag" is the figure as built; 1 marks it mirrored.
constexpr int kAsBuilt = -1;
constexpr int kMirrored = 1;

std::string backdropImage(int backdrop) { return eng::strFormat("PhotoShoot_Bkg%d.png", backdrop); }

int backdropAfter(int backdrop) { return backdrop % kBackdrops + 1; }

// The backdrop the button shows next is decoded now, off the main thread,
// so the tap finds its texture up instead of decoding and uploading it.
void preloadBackdropAfter(int backdrop) {
    eng::conductor().textures().preload({backdropImage(backdropAfter(backdrop))});
}

void toggleMirror(eng::SceneNode* figure) {
    const bool mirrored = figure->tag() == kMirrored;
    figure->setTag(mirrored ? kAsBuilt : kMirrored);
    figure->setScaleX(mirrored ? 1.0f : -1.0f);
}

}  // namespace

eng::Ref<eng::Stage> PhotoShoot::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<PhotoShoot>(facts, capture);
}

PhotoShoot::PhotoShoot(const ActivityFacts& facts) : ActivityScene(facts) {}

void PhotoShoot::createContent() {
    backdrop_ = 1;
    CreateCharacter();
    CreateBoyCharacter();
    InitMaintain();
    // Added after the figures, so drawn over them at the same z-order.
    backdropButton_ = createSprite(this, "PhotoShoot Next.png", byOrientation(Point(964, 384), Point(708, 512)), 0);
}

void PhotoShoot::setTouchRegister() {
    ActivityScene::setTouchRegister();
    // Not sooner: the scene's first frames upload nothing.
    preloadBackdropAfter(backdrop_);
}

void PhotoShoot::CreateCharacter() { bride_.CreateCharacter(this, BrideBuild::PhotoShoot); }

void PhotoShoot::CreateBoyCharacter() { groom_ = buildGroomFigure(this, kGroomAt); }

void PhotoShoot::InitMaintain() { bride_.InitMaintain(); }

bool PhotoShoot::touchItems(Point p) {
    // The menu and the camera lie away from the backdrop button, so a touch
    // that pressed one of them goes straight on to the figures.
    if (backdropButton_->boundingBox().contains(p) && freeToTap(backdropButton_)) {
        nextBackdrop();
        return true;
    }
    // The groom stands in front, so he is tried first; a touch where both
    // overlap mirrors both.
    if (inArea(p, groom_.garment(3), kGroomArea)) {
        TapItem();
        toggleMirror(groom_.layer);
    }
    if (inArea(p, bride_.sprite(BridePart::LowerBody), kBrideArea)) {
        TapItem();
        toggleMirror(bride_.bodyLayer());
    }
    return true;
}

bool PhotoShoot::inArea(Point p, const eng::SceneNode* sprite, eng::Extent area) const {
    const eng::Extent size = sprite->contentSize();
    const eng::Rect box(size.w / 2 - area.w / 2, size.h / 2 - area.h / 2, area.w, area.h);
    return box.contains(sprite->toNodeSpace(toWorldSpace(p)));
}

void PhotoShoot::nextBackdrop() {
    backdrop_ = backdropAfter(backdrop_);
    TapItem();
    pressButton(backdropButton_, nullptr);
    const std::string image = backdropImage(backdrop_);
    background_->setImage(image);
    for (const eng::Ref<eng::SceneNode>& copy : background_->children()) {
        if (auto* sprite = dynamic_cast<eng::ImageNode*>(copy.get())) sprite->setImage(image);
    }
    setParticle(this, Point(0, 0), true);
    preloadBackdropAfter(backdrop_);
}
