// The groom: a face and three garments (head, chest, legs) on one layer.
// Level 9 dresses him and level 10 shows him beside the bride; both build
// him here, from the look state (WhichMenDressTouch, index = category).
#pragma once
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Pane.h"

constexpr int kGroomCategories = 3;

struct GroomFigure {
    eng::Pane* layer = nullptr;
    eng::ImageNode* face = nullptr;
    eng::ImageNode* garments[kGroomCategories] = {};  // category 1..3 at index 0..2

    eng::ImageNode* garment(int category) const { return garments[category - 1]; }
    // Puts an item (1..10) of a category on him. A head garment goes with
    // the second face, drawn to sit under it.
    void wear(int category, int item);
    // The pictures wear() puts on him for this item.
    static std::vector<std::string> wornPictures(int category, int item);
    // What the look state dresses him in when he is built now.
    static std::vector<std::string> lookPictures();
};

// Adds the groom layer to `parent` at z-order 0 and `origin`, builds his
// sprites and dresses him in what the look state holds. The legs garment
// is always shown (item 1 until another is chosen).
GroomFigure buildGroomFigure(eng::SceneNode* parent, eng::Point origin);
