/*
 * Builds timed cards and hangs them under one overlay root, which the constructor installs and the
 * destructor takes down. Each kind of card has its own tag, and replace() uses it to keep at most
 * one card of a kind, while different kinds can overlap. The tags are also the only record of what
 * is showing: skipping or querying the video just looks its tag up.
 */
#include "desktop/driver/HostCards.h"

#include <string>
#include <utility>

#include "engine/nodes/ColorPane.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tween.h"

namespace runner {
namespace {

enum CardTag { kAdvertTag = 1, kVideoTag = 2, kNoticeTag = 3 };

const char* const kFont = "arial";

// The returned pointer does not own the label; the card does, so use it only while the card lives.
eng::TextNode* addLabel(eng::SceneNode* card, const std::string& text, float size, eng::Point at) {
    eng::Ref<eng::TextNode> label(new eng::TextNode(text, kFont, size));
    label->setPosition(at);
    label->enableShadow(eng::Rgb::black(), 255, eng::Point(2, -2));
    eng::TextNode* raw = label.get();
    card->addChild(label);
    return raw;
}

// A card over the whole design area with a title and a line under it. Like
// the phone's full-screen pages, it keeps the touches from the game below.
eng::Ref<eng::ColorPane> fullCard(eng::Rgb colour, const std::string& title, const std::string& line) {
    eng::Ref<eng::ColorPane> card(new eng::ColorPane(colour, 235));
    eng::Ref<eng::TouchHandler> swallow(new eng::TouchHandler());
    // Returning true claims the touch.
    swallow->onBegan = [](const eng::Touch&) { return true; };
    eng::addTouchHandler(card.get(), swallow);
    const eng::Extent d = eng::conductor().designSize();
    addLabel(card.get(), title, 64, eng::Point(d.w / 2, d.h / 2 + 60));
    addLabel(card.get(), line, 26, eng::Point(d.w / 2, d.h / 2 - 140));
    return card;
}

}  // namespace

HostCards::HostCards() {
    eng::Ref<eng::SceneNode> root(new eng::SceneNode());
    root_ = root.get();
    eng::conductor().setOverlay(root);
}

HostCards::~HostCards() {
    // An overlay that someone else has set since is left in place.
    if (eng::conductor().overlay() == root_) eng::conductor().setOverlay(nullptr);
}

void HostCards::replace(int tag, eng::Ref<eng::SceneNode> card, int z) {
    if (eng::SceneNode* old = root_->childByTag(tag)) old->removeFromParent();
    root_->addChild(std::move(card), z, tag);
}

void HostCards::showAdvert() {
    eng::Ref<eng::ColorPane> card =
        fullCard(eng::Rgb(58, 20, 64), "Advertisement", "(a phone shows the host's interstitial here)");
    card->runTween(eng::tw::chain(eng::tw::delay(kAdvertSeconds), eng::tw::removeSelf()));
    replace(kAdvertTag, card, 2);
}

void HostCards::showRewardedVideo(std::function<void()> onReward) {
    eng::Ref<eng::ColorPane> card = fullCard(eng::Rgb(20, 40, 70), "Rewarded video", "any key skips it (no reward)");
    const eng::Extent d = eng::conductor().designSize();
    eng::TextNode* count = addLabel(card.get(), std::to_string(kVideoSeconds), 120, eng::Point(d.w / 2, d.h / 2 - 50));
    std::vector<eng::TweenRef> steps;
    // With kVideoSeconds at 3 the label starts at "3", turns to "2" after one second and "1" after
    // two; the reward comes after the third.
    for (int left = kVideoSeconds - 1; left >= 1; --left) {
        steps.push_back(eng::tw::delay(1.0));
        steps.push_back(eng::tw::call([count, left] { count->setText(std::to_string(left)); }));
    }
    steps.push_back(eng::tw::delay(1.0));
    // The reward runs before the card is removed, so videoShowing() is still true inside the
    // callback.
    steps.push_back(eng::tw::call(std::move(onReward)));
    steps.push_back(eng::tw::removeSelf());
    card->runTween(eng::tw::chain(std::move(steps)));
    replace(kVideoTag, card, 3);
}

bool HostCards::skipVideo() {
    eng::SceneNode* card = root_->childByTag(kVideoTag);
    if (!card) return false;
    // The reward is a step of the card's own tween, so it goes with the card.
    card->removeFromParent();
    return true;
}

bool HostCards::videoShowing() const { return root_->childByTag(kVideoTag) != nullptr; }

void HostCards::notice(const std::string& text) {
    const eng::Extent d = eng::conductor().designSize();
    eng::Ref<eng::ColorPane> card(new eng::ColorPane(eng::Rgb(0, 0, 0), 200));
    const eng::Extent size(d.w * 0.9f, 64);
    card->setContentSize(size);
    // Centres the strip: on a design width of 1000 it is 900 wide and starts at x = 50. It gets no
    // touch handler, unlike the full cards.
    card->setPosition((d.w - size.w) / 2, 150);
    addLabel(card.get(), text, 28, eng::Point(size.w / 2, size.h / 2));
    card->runTween(eng::tw::chain(eng::tw::delay(kNoticeSeconds), eng::tw::removeSelf()));
    // The lowest z of the three, so an advert (2) or a video (3) covers the notice.
    replace(kNoticeTag, card, 1);
}

}  // namespace runner
