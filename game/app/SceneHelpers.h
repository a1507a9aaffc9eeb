// The helpers every scene uses to place sprites, lay the background and
// play the common sounds and completion particles. They keep no state and
// never look at the Music switch: sound on and off is done with volumes.
#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/ImageNode.h"

// Orientation of the design: landscape when the window is wider than tall.
bool isLandscape();
// Centre of the design size: (512, 384) landscape, (384, 512) portrait.
eng::Point designCentre();
// The landscape or the portrait value, by orientation.
template <class T>
T byOrientation(T landscape, T portrait) {
    return isLandscape() ? landscape : portrait;
}

// A sprite from an image file (an empty name gives a texture-less sprite),
// added to the parent with z, placed and scaled. The parent owns it.
eng::ImageNode* createSprite(eng::SceneNode* parent, const std::string& file, eng::Point position, unsigned z,
                             float scaleX, float scaleY);
// The same, scaled evenly (z 0 and scale 1 unless given).
eng::ImageNode* createSprite(eng::SceneNode* parent, const std::string& file, eng::Point position, unsigned z = 0,
                             float scale = 1.0f);
// The main background with mirrored copies beyond its edges on the long axis.
eng::ImageNode* createSpriteBG(eng::SceneNode* parent, const std::string& file, eng::Point position, unsigned z,
                               float scaleX, float scaleY);
void TapItem();
void TapButton();
void playSound(const std::string& file);
// Completion sound and particles: phase true for a whole phase (confetti
// above the top edge, position unused), false for one item (sparkle at it).
void setParticle(eng::SceneNode* parent, eng::Point position, bool phase);

// Node state that doubles as control state. A screen's busy marker is one
// button held just below full opacity: while it is, the screen takes no
// touch; fading the button back in ends the busy time. A button that is
// pulsing (scaled away from 1) ignores taps until its pulse is over.
constexpr int kBusyOpacity = 254;
void markBusy(eng::SceneNode* marker);
bool isBusy(const eng::SceneNode* marker);
bool isPulsing(const eng::SceneNode* node);
// Whether a node may take a tap now: it runs no action (a press, a slide or
// a fade in progress), its x scale is above `aboveScale` (a thumbnail shrunk
// away, a tool squashed) and, when `opaque`, it is at full opacity (a
// dimmed arrow, a faded tool).
constexpr float kAnyScale = -1e30f;
bool freeToTap(const eng::SceneNode* node, float aboveScale = kAnyScale, bool opaque = false);

// Applies the phone adaptation to a screen's root layer: scales the long
// axis by phoneScale on phones.
void applyPhoneAdaptation(eng::SceneNode* layer);
// How far phones move the buttons at the top edge (the settings cluster,
// the level map's home button) along y: phonePosChange in a portrait window,
// whose root layer is squeezed along y; none in a landscape one, squeezed
// along x only, where the shift would put them above the screen.
float phoneShiftY();
