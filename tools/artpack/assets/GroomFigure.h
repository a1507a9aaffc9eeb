// The groom, drawn once in design space: his head in two versions (hair
// loose, and trimmed to sit under a safa, with a tilak) and the ten designs
// of each of his three garment categories (1 safa, 2 sherwani, kurta or
// jacket, 3 the body in kurta, trousers and shoes, always worn). The
// dress-up scene and the photo shoot crop them where they place their
// sprites, so the crops stacked at their positions rebuild him.
#pragma once
#include <cairo.h>

#include "tools/artpack/kit/Shapes.h"

namespace art::groom {

// Where the scenes place each sprite inside the groom's layer (design units, y up).
constexpr Pt kFaceAt{345, 849};
constexpr Pt kWearAt[3] = {{348, 915}, {352, 671}, {349, 439}};
// Crop sizes (w, h). At the panel's display scales (0.8, 0.8, 0.23) a
// garment fits the 150-unit column at x 693 and three of a page stay apart
// at the panel's 180-unit spacing.
constexpr int kFaceSize[2] = {164, 184};
constexpr int kWearSize[3][2] = {{152, 172}, {220, 230}, {240, 780}};
constexpr double kPanelScale[3] = {0.8, 0.8, 0.23};

void drawHead(cairo_t* cr, bool underSafa);
// design 0..9 of category 1..3
void drawWear(cairo_t* cr, int category, int design);

}  // namespace art::groom
