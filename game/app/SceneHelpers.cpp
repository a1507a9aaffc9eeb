/*
 * Helpers that scenes share for placing sprites, playing effects, showing particles, fitting a
 * layer to phones and deciding whether a node can be tapped. Orientation comes from the
 * conductor's design size, the phone factors from globals that must be set beforehand. Busy and
 * pulsing have no flags of their own: they are read back from a node's opacity and scale.
 */
#include "game/app/SceneHelpers.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/EmitterNode.h"
#include "engine/scene/Conductor.h"
#include "game/app/Globals.h"

using eng::Point;

bool isLandscape() {
    eng::Extent d = eng::conductor().designSize();
    // A square design size counts as portrait.
    return d.w > d.h;
}

Point designCentre() { return byOrientation(Point(512, 384), Point(384, 512)); }

eng::ImageNode* createSprite(eng::SceneNode* parent, const std::string& file, Point position, unsigned z, float scaleX,
                             float scaleY) {
    auto sprite = eng::make<eng::ImageNode>(file);
    parent->addChild(sprite, static_cast<int>(z));
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return sprite.get();
}

eng::ImageNode* createSprite(eng::SceneNode* parent, const std::string& file, Point position, unsigned z, float scale) {
    return createSprite(parent, file, position, z, scale, scale);
}

eng::ImageNode* createSpriteBG(eng::SceneNode* parent, const std::string& file, Point position, unsigned z,
                               float scaleX, float scaleY) {
    eng::ImageNode* main = createSprite(parent, file, position, z, scaleX, scaleY);
    const eng::Extent size = main->contentSize();
    const float cw = size.w, ch = size.h;
    // Two mirrored copies against the edges of the long axis fill the bands
    // that the phone adaptation leaves at both ends.
    const bool landscape = isLandscape();
    // In landscape, a 1024 x 768 image puts the copies' centres at x = -512 and x = 1536, both at
    // y = 384.
    const Point places[2] = {landscape ? Point(-cw / 2, ch / 2) : Point(cw / 2, -ch / 2),
                             landscape ? Point(cw + cw / 2, ch / 2) : Point(cw / 2, ch + ch / 2)};
    for (const Point& at : places) {
        // The copies are children of main, so they follow its position and scale, and the places
        // are in its own coordinates. The centre given here is replaced on the next line.
        eng::ImageNode* copy = createSprite(main, file, designCentre(), 0, 1, 1);
        copy->setPosition(at);
        if (landscape) {
            // Flipping makes the pixels on both sides of the shared edge match, so the picture
            // continues without a visible seam.
            copy->setScaleX(-1);
        } else {
            copy->setScaleY(-1);
        }
    }
    return main;
}

void playSound(const std::string& file) { eng::conductor().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void TapItem() { playSound("TapItem.mp3"); }
void TapButton() { playSound("TapButton.mp3"); }

void setParticle(eng::SceneNode* parent, Point position, bool phase) {
    // The confetti has a fixed place for each orientation; position is used by the sparkle alone.
    if (phase) {
        playSound("ViewDone.mp3");
        auto confetti = eng::make<eng::EmitterNode>("PhaseCompleteParticle.plist", eng::conductor().textures());
        parent->addChild(confetti, 1000);
        confetti->setScaleY(-1);  // mirrored so it falls into the screen
        confetti->setPosition(byOrientation(Point(512, 888), Point(384, 1144)));
        confetti->setAutoRemoveOnFinish(true);
        return;
    }
    // The remainder is 0 to 2, so the file is one of Sparkle_2.mp3 to Sparkle_4.mp3.
    playSound(eng::strFormat("Sparkle_%d.mp3", 2 + static_cast<int>(eng::randomSource().next32() % 3)));
    auto sparkle = eng::make<eng::EmitterNode>("ToolCompleteParticle.plist", eng::conductor().textures());
    parent->addChild(sparkle, 1000);
    sparkle->setPosition(position);
    // Once its last particle has died the sparkle leaves: thousands of
    // taps in one visit would otherwise pile up idle emitters.
    sparkle->setAutoRemoveOnFinish(true);
}

void applyPhoneAdaptation(eng::SceneNode* layer) {
    if (!isPhone) return;
    // Only the long axis is scaled. A short/long ratio of 0.5625 gives phoneScale 0.5625 / 0.75 =
    // 0.75.
    if (isLandscape()) {
        layer->setScaleX(phoneScale);
    } else {
        layer->setScaleY(phoneScale);
    }
}

// With phoneScale 0.75 the portrait shift is (1024 - 768) / 2 = 128. In landscape the scaling acts
// on x, so y needs none.
float phoneShiftY() { return isLandscape() ? 0.0f : phonePosChange; }

void markBusy(eng::SceneNode* marker) { marker->setOpacity(kBusyOpacity); }
// Any opacity below 255 reads as busy, so a marker that is fading for another reason does too.
bool isBusy(const eng::SceneNode* marker) { return marker->opacity() != 255; }
// The comparison is exact: a node resting at any scale but 1, such as one mirrored to -1, counts
// as pulsing.
bool isPulsing(const eng::SceneNode* node) { return node->scaleX() != 1.0f || node->scaleY() != 1.0f; }

bool freeToTap(const eng::SceneNode* node, float aboveScale, bool opaque) {
    // The scale bound is strict, so a node at exactly aboveScale is refused, and a mirrored node
    // with negative scaleX fails any bound of 0 or more.
    return node->runningTweens() == 0 && node->scaleX() > aboveScale && (!opaque || node->opacity() == 255);
}
