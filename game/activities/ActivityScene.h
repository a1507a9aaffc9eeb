// The activity scene frame: the one skeleton of all ten level scenes.
// It builds in a fixed order (layer set-up, background, the scene's own
// content, its tool locks, the settings cluster, the delayed listener
// registration) and gives the settings cluster, the busy marker (the menu
// button below opacity 255 takes no touch), the touch hold-off, the tool
// locks with their overlays and the video-unlock polling, the completion
// signal, dragging, and the hand-over to the next level or the level map.
// A level scene fills in its content and its item taps.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/ImageNode.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityFacts.h"
#include "game/app/GameLayer.h"
#include "game/app/ScreenCapture.h"

class ActivityScene : public GameLayer {
public:
    explicit ActivityScene(const ActivityFacts& facts);
    std::string className() const override { return facts_.className; }
    const ActivityFacts& facts() const { return facts_; }

    // Frame operations. addToolLock returns the overlay it put on the node.
    eng::ImageNode* addToolLock(eng::SceneNode* node, int slot);
    bool checkIsToolLock(int slot) const;
    void checkForVideoCompletion();
    void updateCheckForVideo();
    void HoldTouchOFF(float seconds);
    void DisableTouch();
    void EnableTouch();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

    eng::ImageNode* menuButton() const { return menu_; }
    eng::ImageNode* nextButton() const { return next_; }
    bool nextAd() const { return nextAd_; }
    int completionFlag() const { return completed_; }

protected:
    template <class Scene, class... Args>
    friend eng::Ref<eng::Stage> makeActivityScene(const ActivityFacts& facts, const ScreenCapture& capture,
                                                  Args&&... args);

    virtual const char* backgroundImage() const = 0;
    virtual void createContent() = 0;
    virtual void addLocks() {}
    // The scene's own items, once the settings buttons have had the touch.
    // Returns whether the touch is claimed.
    virtual bool touchItems(eng::Point p) = 0;
    // The scene's lock slot for an item; 0 when it has no lock.
    // The lock key of a slot comes from the facts row (its format or rule).
    // The scene's own buttons, which a photo leaves out as it leaves out the
    // settings buttons.
    virtual std::vector<eng::SceneNode*> buttonsOutOfPhotos() const { return {}; }
    virtual int getToolNo(int panel, int item) const {
        (void)panel;
        (void)item;
        return 0;
    }

    // The tap on an item that may carry a lock: plays the item sound, and
    // true when the item is free to use; false when its slot is locked (the
    // loading video is pushed and its reward awaited; the touch is then not
    // to be claimed).
    bool tapLockable(int slot);
    // Once per visit: the phase celebration and the next button's pulse.
    void giveCompletionSignal(float pulseScale, double pulseSeconds);
    // The press of a settings button, then `then` (may be empty).
    void pressButton(eng::ImageNode* button, std::function<void()> then);
    std::string lockKey(int slot) const;

    eng::ImageNode* background_ = nullptr;
    eng::ImageNode* menu_ = nullptr;
    eng::ImageNode* next_ = nullptr;
    eng::ImageNode* camera_ = nullptr;
    eng::SceneNode* dragged_ = nullptr;
    int completed_ = 0;
    bool nextAd_ = true;
    // By lock key. The unlock awaited is the key the store holds as
    // pending, so it survives the game being killed under the video.
    std::map<std::string, eng::ImageNode*> lockOverlays_;

private:
    // Builds the scene in the frame's order, once, right after construction
    // (makeActivityScene), so the scene's virtual parts are in place.
    void build();
    // A locked item was tapped: push the loading video and wait for its reward.
    void beginVideoUnlock(int slot);
    // The one way a lock opens: false under its key and no unlock pending.
    void storeUnlock(const std::string& key);
    void menuAction();
    void nextAction();
    void cameraAction();
    // The running scene without the settings cluster drawn into the
    // capture's target; false (and a warning) when there is nothing to
    // draw it with.
    bool drawPhoto();

    const ActivityFacts& facts_;
    ScreenCapture capture_;
    bool videoAsked_ = false;  // a video is asked for and this scene not shown since
};

// The one way to make a level scene: constructs it from its level's facts
// (and any arguments of its own), hands it the screen capture its camera
// uses, builds it in the frame's order and returns a new stage holding it.
template <class Scene, class... Args>
eng::Ref<eng::Stage> makeActivityScene(const ActivityFacts& facts, const ScreenCapture& capture, Args&&... args) {
    auto stage = eng::make<eng::Stage>();
    auto scene = eng::make<Scene>(facts, std::forward<Args>(args)...);
    stage->addChild(scene);
    scene->capture_ = capture;
    scene->build();
    return stage;
}
