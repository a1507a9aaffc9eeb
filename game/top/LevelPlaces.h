// Where each level stands outside its own scene: the atlas the art pack
// makes for it, its medallion on the level map and the text of its name
// plate. Plain data with no includes, so the art-pack generator draws the
// map from the same spots the game lays it out with. One entry a level, in
// level order; the level table (Levels.h) takes entry n for level n + 1.
#pragma once

struct LevelPlace {
    const char* atlas;       // the art pack's atlas of the level's scene
    float mapX, mapY;        // the medallion's centre on the map (design units, y up)
    float labelDx, labelDy;  // the name plate's centre from the medallion's
    const char* mapLabel;    // the name plate's text
};

inline constexpr LevelPlace kLevelPlaces[] = {
    {"level1", 126, 210, 0, -120, "Makeup"},       {"level2", 384, 179, 0, -100, "Gajra"},
    {"level3", 655, 258, 0, -90, "Hand Mehndi"},   {"level4", 416, 448, 0, -100, "Hand Jewels"},
    {"level5", 134, 562, 0, -90, "Leg Mehndi"},    {"level6", 359, 677, 0, -100, "Anklets"},
    {"level7", 657, 536, 0, -110, "Kamarbandh"},   {"level8", 642, 845, 0, -120, "Bride Dress"},
    {"level9", 395, 905, 10, -115, "Groom Dress"}, {"level10", 120, 901, 0, -90, "Photo Shoot"},
};
inline constexpr int kLevelCount = static_cast<int>(sizeof kLevelPlaces / sizeof kLevelPlaces[0]);
