// What the desktop shows in place of the phone host's advertisements and
// pages: cards in the conductor's overlay, above every scene. Each card
// removes itself with its own tween; the game goes on underneath, and
// touches reach it except while a full-screen card is up.
#pragma once
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace eng {
class SceneNode;
}

namespace runner {

class HostCards {
public:
    static constexpr double kAdvertSeconds = 1.5;
    static constexpr int kVideoSeconds = 3;
    static constexpr double kNoticeSeconds = 2.0;

    // Installs the overlay root in the current conductor.
    HostCards();
    ~HostCards();
    HostCards(const HostCards&) = delete;
    HostCards& operator=(const HostCards&) = delete;

    // A full-screen "advertisement" for kAdvertSeconds.
    void showAdvert();
    // A countdown of kVideoSeconds, then `onReward`. A new video replaces a
    // running one (without its reward).
    void showRewardedVideo(std::function<void()> onReward);
    // Drops a running video without its reward. True when there was one.
    bool skipVideo();
    bool videoShowing() const;
    // A one-line notice near the bottom edge; a new one replaces the last.
    void notice(const std::string& text);

private:
    void replace(int tag, eng::Ref<eng::SceneNode> card, int z);

    eng::SceneNode* root_ = nullptr;  // owned by the conductor's overlay slot
};

}  // namespace runner
