// The hands and feet of the henna levels and the ten henna designs that lie
// on them. A limb is drawn once, in its own model units (x towards the
// thumb or big toe, y towards the finger or toe tips, origin on the back of
// the hand or the top of the foot); each scene's sprites place that model
// in design space with a Pose, so the black guides, the red design and the
// thumbnails all show the same pattern on the same limb.
#pragma once
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {
namespace henna {

enum class LimbKind { Hand, Foot };

// A finger or toe: where it leaves the palm or foot, its lean from the
// y axis towards +x (radians), its length and its width.
struct Digit {
    Pt base;
    double lean, length, width;
};

struct Limb {
    LimbKind kind;
    std::vector<Digit> digits;  // hand: thumb, index, middle, ring, little; foot: big toe .. little toe
    std::vector<Pt> body;       // the outline of the rest, a closed smooth curve
    Pt centre;                  // the middle of the back of the hand / the top of the foot
    double centreR;             // room there for a central motif
    double bandY, bandHalfW;    // the wrist or ankle line
    double upperY;              // how far up the forearm or shin a design may climb
};

const Limb& hand();
const Limb& foot();      // seen from the front, standing
const Limb& footLong();  // seen from above, stretched out

// A model placed in design image space (y down): screen = origin + x*ax + y*ay.
struct Pose {
    Pt origin;
    Pt ax, ay;
    void apply(cairo_t* cr) const;
};

// Adds the limb's silhouette (several overlapping sub-paths; fill with the
// winding rule) in model units.
void outline(cairo_t* cr, const Limb& limb);
// The limb in skin: one outline round the whole, knuckles, nails. `pose` scale
// is `pxPerUnit` design pixels per model unit (for the ink widths). With
// `evenForearm` the forearm is shaded alike on both sides of its middle, so a
// copy turned half round about the top edge continues it without a seam.
void drawSkin(cairo_t* cr, const Limb& limb, const Pose& pose, double pxPerUnit, bool evenForearm = false);
// A soft shadow of the limb on what it lies on, `offset` design pixels away.
void drawShadow(cairo_t* cr, const Limb& limb, const Pose& pose, Pt offset);
// Design 1..10 in the ink colour, clipped to the limb in `pose`; `weight`
// thickens the lines (thumbnails). Where the sprite carrying the design
// is shown a little off the limb's own sprite, `shifts` (design pixels) clip
// it to the part that stays on the limb in every placement.
void drawDesign(cairo_t* cr, const Limb& limb, const Pose& pose, int design, Rgba ink, double weight,
                const std::vector<Pt>& shifts = {});

const Rgba kSkin = pal::skin;  // the bride's own
const Rgba kBlackHenna = hex(0x24110A);
const Rgba kRedHenna = hex(0xA3321A);

std::string numbered(const char* format, int a, int b = 0);

}  // namespace henna
}  // namespace art
