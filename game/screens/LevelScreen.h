// The level map: a garden of animated trees and ten level buttons along a
// path, each with its name plate, and the home button, whose opacity is
// the busy marker. The level last played is tinted yellow.
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "game/app/GameLayer.h"

class LevelScreen : public GameLayer {
public:
    LevelScreen();
    static eng::Ref<eng::Stage> createScene();
    std::string className() const override { return "LevelScreen"; }

    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void chooseLevel(int index);

    eng::ImageNode* background_ = nullptr;
    eng::ImageNode* home_ = nullptr;
    std::vector<eng::ImageNode*> levelButtons_;
    std::vector<eng::ImageNode*> trees_;
    std::vector<eng::ImageNode*> levelNames_;
};
