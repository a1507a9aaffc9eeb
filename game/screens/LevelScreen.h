// The level map: a garden of animated trees and a button for each level
// along a path, each with its name plate, and the home button, whose
// opacity is the busy marker. The level last played is tinted yellow. The
// levels and their spots are handed in; the map knows no level of its own.
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "game/app/GameLayer.h"

// A level's button on the map: its number (the images "Level%d.png" and
// "LevelName%d.png" are its own), where it stands and where its name plate
// stands from the button's centre.
struct MapLevel {
    int level = 0;
    eng::Point position;
    eng::Point nameOffset;
};

class LevelScreen : public GameLayer {
public:
    explicit LevelScreen(std::vector<MapLevel> levels);
    static eng::Ref<eng::Stage> createScene(std::vector<MapLevel> levels);
    std::string className() const override { return "LevelScreen"; }

    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void chooseLevel(int index);

    eng::ImageNode* background_ = nullptr;
    eng::ImageNode* home_ = nullptr;
    std::vector<MapLevel> levels_;
    std::vector<eng::ImageNode*> levelButtons_;  // one a level, in the order handed in
    std::vector<eng::ImageNode*> trees_;
    std::vector<eng::ImageNode*> levelNames_;
};
