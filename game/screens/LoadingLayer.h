// What both loading screens share: the background, the two-line loading
// text with its blinking dots, the route code and the with-ad flag, the
// 1 s wait before the removal step and the routing step after it.
#pragma once
#include <string>

#include "engine/nodes/TextNode.h"
#include "engine/scene/Pane.h"

class LoadingLayer : public eng::Pane {
public:
    LoadingLayer();

    int routeCode() const { return routeCode_; }
    bool withAd() const { return withAd_; }
    eng::TextNode* loadingLabel() const { return label_; }
    // The screen is taken away before its routing step (the host's back
    // key): the banner and the next preload are still asked for when its
    // advertisement was shown, as the routing step would have done.
    void abandon();

protected:
    // The advertisement of this variant (interstitial or rewarded video).
    virtual void showAdvertisement() = 0;
    // The preload asked for after the banner.
    virtual void requestNextAdvertisement() = 0;
    // Work the variant does first in the removal step.
    virtual void beforeRemoval() {}
    // Only the loading video, pushed over the scene that opened it, can
    // return to the scene below.
    virtual bool returnsBelow() const { return false; }

    void removalStep();
    void routingStep();
    // Whether the scene holding this screen is on its way out.
    bool beingLeft() const;

    eng::TextNode* label_ = nullptr;
    int routeCode_ = 0;
    bool withAd_ = false;
    bool adShown_ = false;
    bool routed_ = false;
};
