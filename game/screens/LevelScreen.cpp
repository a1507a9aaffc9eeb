/*
 * Builds the level map and turns a tap on it into a scene change. The constructor lays the
 * background, plants the trees from fixed tables, places a button with a name plate for each entry
 * handed in and then adds the home button. onTouchBegan() tests home first and passes the index of
 * a hit level button to chooseLevel(). Both ways out mark home_ busy, run a short tween on it and
 * call nav::goTo() at its end; nothing here lifts the mark, so no second tap gets through while
 * the map is being left.
 */
#include "game/screens/LevelScreen.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Conductor.h"
#include "engine/tween/Tween.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/app/SceneHelpers.h"
#include "game/app/ScreenScene.h"

using eng::Point;
namespace tw = eng::tw;

namespace {

enum class Sway { Breathe, Still, Rock };
// One tree picture with the places it is planted. The anchor is the point of the picture that
// stands on the spot and that the sway scales or turns about, so it sits at or near the foot of
// the tree.
struct TreeKind {
    const char* image;
    Point anchor;
    Sway sway;
    std::vector<Point> spots;
};
const TreeKind kTrees[] = {
    {"LevelTree1.png",
     {0.8f, 0.0f},
     Sway::Breathe,
     {{37, 987},
      {201, 908},
      {522, 907},
      {741, 895},
      {17, 743},
      {200, 751},
      {23, 588},
      {625, 670},
      {529, 562},
      {462, 475},
      {27, 378},
      {174, 342},
      {262, 444},
      {542, 316},
      {731, 338},
      {532, 33},
      {183, 1}}},
    {"LevelTree2.png", {0.5f, 0.0f}, Sway::Still, {{19, 988},  {204, 987}, {271, 982}, {547, 973}, {747, 947},
                                                   {175, 748}, {264, 763}, {502, 791}, {583, 628}, {698, 708},
                                                   {258, 659}, {60, 343},  {240, 406}, {294, 238}, {58, 34},
                                                   {666, 40},  {503, 290}, {499, 447}, {654, 383}, {746, 305}}},
    {"LevelTree3.png",
     {0.5f, 0.1f},
     Sway::Rock,
     {{26, 927},
      {228, 951},
      {472, 950},
      {608, 950},
      {64, 667},
      {244, 688},
      {557, 674},
      {739, 655},
      {33, 272},
      {206, 275},
      {248, 11},
      {544, 375},
      {587, 1},
      {731, 4}}},
};

double drawU() { return eng::randomSource().unit(); }
double drawV() { return eng::randomSource().unitOpen(); }

}  // namespace

eng::Ref<eng::Stage> LevelScreen::createScene(std::vector<MapLevel> levels) {
    return sceneWith<LevelScreen>(nullptr, std::move(levels));
}

LevelScreen::LevelScreen(std::vector<MapLevel> levels) : levels_(std::move(levels)) {
    // At 0 the host's back key goes from here straight to the title; chooseLevel() sets 10, which
    // makes that key lead back to the map instead.
    keyBackPopupAction = 0;
    applyPhoneAdaptation(this);
    background_ = createSpriteBG(this, "Levelbg.png", designCentre(), 0, 1, 1);

    for (const TreeKind& kind : kTrees) {
        for (const Point& spot : kind.spots) {
            eng::ImageNode* tree = createSprite(this, kind.image, spot, 1, 1, 1);
            trees_.push_back(tree);
            if (kind.sway == Sway::Breathe) {
                // Each duration lies between 1 and 2 s and is drawn once per tree, so neighbouring
                // trees drift out of step. The draws are separate statements because C++ leaves
                // the order of evaluating function arguments open.
                const double up = 1 + drawV();
                const double down = 1 + drawV();
                tree->runTween(tw::forever(tw::chain(tw::scaleTo(up, 1.1f), tw::scaleTo(down, 1.0f))));
            } else if (kind.sway == Sway::Rock) {
                // From 0.8 to 1.5 s towards -5 degrees and from 0.8 to 5 s towards 10, so the
                // swing back is often the slower one.
                const double left = 0.8 + 0.7 * drawU();
                const double right = 0.8 + 4.2 * drawU();
                tree->runTween(tw::forever(tw::chain(tw::rotateTo(left, -5), tw::rotateTo(right, 10))));
            }
            tree->setAnchor(kind.anchor);
        }
    }

    for (const MapLevel& spot : levels_) {
        eng::ImageNode* button =
            createSprite(this, eng::strFormat("Level%d.png", spot.level), spot.position, 1, 0.9f, 0.9f);
        // Buttons are added in the order of levels_, and chooseLevel() relies on it: one index
        // serves both vectors.
        levelButtons_.push_back(button);
        const eng::Extent size = button->contentSize();
        eng::ImageNode* name = createSprite(button, eng::strFormat("LevelName%d.png", spot.level),
                                            Point(size.w / 2, size.h / 2 - 100), 1, 1, 1);
        levelNames_.push_back(name);
        // The plate is a child of the button, so its position counts in the button's own space: a
        // 200 x 100 button with offset (0, -80) puts it at (100, -30).
        name->setPosition(Point(size.w / 2, size.h / 2) + spot.nameOffset);
        // The level last played; 0 (from the title screen) is none.
        if (spot.level == whichLevel) button->setColor(eng::Rgb::yellow());
    }

    home_ = createSprite(this, "home.png", byOrientation(Point(60, 708), Point(60, 964)) + Point(0, phoneShiftY()), 3,
                         1, 1);
    {
        const double d1 = 1 + drawU();
        // The tilt to either side is between 1 and 5 degrees; a draw of 0.5 gives 1 + 4 * 0.5 = 3.
        const float a1 = static_cast<float>(1 + 4 * drawV());
        const double d2 = 1 + drawU();
        const float a2 = static_cast<float>(1 + 4 * drawV());
        home_->runTween(tw::forever(tw::chain(tw::rotateTo(d1, a1), tw::rotateTo(d2, -a2))));
    }
    scheduleTouchRegister(2.0f);
}

bool LevelScreen::onTouchBegan(const eng::Touch& touch) {
    touchPoint_ = toNodeSpace(touch.location);
    if (isBusy(home_)) return false;
    if (home_->boundingBox().contains(touchPoint_)) {
        TapButton();
        markBusy(home_);
        home_->runTween(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.2, 1.0f),
                                  tw::call([this] { nav::goTo(this, nav::title(), false); })));
        return true;
    }
    // The search stops at the first hit, so where two buttons' boxes overlap the one handed in
    // earlier wins and only one level is started.
    for (size_t i = 0; i < levelButtons_.size(); ++i) {
        if (levelButtons_[i]->boundingBox().contains(touchPoint_)) {
            chooseLevel(static_cast<int>(i));
            break;
        }
    }
    return true;
}

void LevelScreen::chooseLevel(int index) {
    // The level last played may still be yellow, so the tint is cleared everywhere before the new
    // choice gets it.
    for (eng::ImageNode* b : levelButtons_) b->setColor(eng::Rgb::white());
    keyBackPopupAction = 10;
    setParticle(this, touchPoint_, false);
    levelButtons_[static_cast<size_t>(index)]->setColor(eng::Rgb::yellow());
    const int level = levels_[static_cast<size_t>(index)].level;
    whichLevel = level;
    markBusy(home_);
    // The half second lets the sparkle show before the map is left. The level is captured by value
    // because the call runs after this method has returned. Should the host's back key have begun
    // leaving the map meanwhile, goTo() drops this request.
    home_->runTween(tw::chain(tw::delay(0.5), tw::call([this, level] {
                                  eng::conductor().audio().stopAllEffects();
                                  nav::goTo(this, nav::level(level), false);
                              })));
}
