// Level 10, the photo shoot: the bride as made up and dressed in levels 1
// to 8 and the groom of level 9 on one of five backdrops. A tap on a
// figure mirrors it; the camera takes a photo; the menu is the only way on.
// Nothing is stored and no look state changes.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityScene.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/GroomFigure.h"

class PhotoShoot : public ActivityScene {
public:
    explicit PhotoShoot(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    int backdropIndex() const { return backdrop_; }
    const BrideFigure& bride() const { return bride_; }
    const GroomFigure& groom() const { return groom_; }
    eng::ImageNode* backdropButton() const { return backdropButton_; }

protected:
    const char* backgroundImage() const override { return "PhotoShoot_Bkg1.png"; }
    void createContent() override;
    // Touches open, and the backdrop the button shows next starts decoding.
    void setTouchRegister() override;
    bool touchItems(eng::Point p) override;
    std::vector<eng::SceneNode*> buttonsOutOfPhotos() const override { return {backdropButton_}; }

private:
    void CreateCharacter();
    void CreateBoyCharacter();
    void InitMaintain();
    void nextBackdrop();
    // Whether the touch lies in a figure's area, taken in the coordinates of
    // one of its sprites so that the area turns with a mirrored figure.
    bool inArea(eng::Point p, const eng::SceneNode* sprite, eng::Extent area) const;

    int backdrop_ = 1;
    BrideFigure bride_;
    GroomFigure groom_;
    eng::ImageNode* backdropButton_ = nullptr;
};
