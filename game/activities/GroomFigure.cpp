/*
 * Builds the groom as sprites on one layer and dresses him from WhichMenDressTouch.
 * buildGroomFigure() creates and places everything first, then calls wear() for each category with
 * a saved choice. The picture lists follow the same rules as wear() without needing a built
 * figure, so a change to what wear() shows has to be made in wornPictures() too.
 */
#include "game/activities/GroomFigure.h"

#include "engine/base/Log.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

struct GarmentSpot {
    Point at;
    int z;  // the legs go under the face, head and chest over it
};
constexpr GarmentSpot kGarments[kGroomCategories] = {
    {{348, 915}, 3},
    {{352, 671}, 3},
    {{349, 439}, 1},
};
constexpr Point kFaceAt(345, 849);
constexpr Point kOffStage(100000, 100000);

std::string garmentImage(int category, int item) { return eng::strFormat("MDV_Panel%d_UI%d.png", category, item); }

}  // namespace

// A head garment goes with the second face.
constexpr const char* kFaceUnderHeadGarment = "MD_Face2.png";

std::vector<std::string> GroomFigure::wornPictures(int category, int item) {
    std::vector<std::string> worn = {garmentImage(category, item)};
    if (category == 1) worn.push_back(kFaceUnderHeadGarment);
    return worn;
}

std::vector<std::string> GroomFigure::lookPictures() {
    std::vector<std::string> look;
    for (int c = 1; c <= kGroomCategories; ++c) {
        // Categories count from 1, so entry 0 is not read; a value below 1 means nothing is
        // chosen.
        if (WhichMenDressTouch[c] < 1) continue;
        const std::vector<std::string> worn = wornPictures(c, WhichMenDressTouch[c]);
        look.insert(look.end(), worn.begin(), worn.end());
    }
    return look;
}

void GroomFigure::wear(int category, int item) {
    // Nothing here restores the first face, so once a head garment is worn the second one stays.
    if (category == 1) face->setImage(kFaceUnderHeadGarment);
    eng::ImageNode* sprite = garment(category);
    sprite->setVisible(true);
    sprite->setImage(garmentImage(category, item));
}

// The returned struct holds plain pointers into the parent's node tree and must not be used after
// those nodes are gone.
GroomFigure buildGroomFigure(eng::SceneNode* parent, Point origin) {
    GroomFigure g;
    auto layer = eng::make<eng::Pane>();
    parent->addChild(layer, 0);
    layer->setPosition(origin);
    g.layer = layer.get();

    g.face = createSprite(g.layer, "MD_Face1.png", kFaceAt, 2);
    for (int c = 1; c <= kGroomCategories; ++c) {
        eng::ImageNode* sprite = createSprite(g.layer, garmentImage(c, 1), kOffStage, 1);
        sprite->setVisible(false);
        g.garments[c - 1] = sprite;
    }
    for (int c = 1; c <= kGroomCategories; ++c) {
        eng::ImageNode* sprite = g.garment(c);
        sprite->setLocalZ(kGarments[c - 1].z);
        sprite->setPosition(kGarments[c - 1].at);
    }
    // Shown before the saved choices are applied, so the legs keep item 1 unless wear() replaces
    // it below.
    g.garment(3)->setVisible(true);

    for (int c = 1; c <= kGroomCategories; ++c) {
        if (WhichMenDressTouch[c] >= 1) g.wear(c, WhichMenDressTouch[c]);
    }
    return g;
}
