// Shared pieces of the core tests: a fresh conductor with a running stage,
// frame stepping, and nodes that count themselves so that a test can tell
// what was released.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TimerQueue.h"
#include "engine/scene/TweenRunner.h"

namespace core_test {

// Live instances of every probe class below.
inline int& liveProbes() {
    static int n = 0;
    return n;
}

// A node that counts its instances and records its drawing into a shared log.
class Probe : public eng::SceneNode {
public:
    explicit Probe(std::string label = std::string(), std::vector<std::string>* drawLog = nullptr)
        : label_(std::move(label)), drawLog_(drawLog) {
        ++liveProbes();
    }
    ~Probe() override { --liveProbes(); }
    void draw(eng::DrawList&, const eng::Affine&, uint8_t, eng::Rgb) override {
        if (drawLog_) drawLog_->push_back(label_);
    }
    const std::string& label() const { return label_; }

private:
    std::string label_;
    std::vector<std::string>* drawLog_;
};

class ProbeStage : public eng::Stage {
public:
    ProbeStage() { ++liveProbes(); }
    ~ProbeStage() override { --liveProbes(); }
};

class CoreTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.125;  // exact in binary, so frame times are exact

    void SetUp() override {
        eng::resetConductor();
        liveProbes() = 0;
        eng::conductor().viewport().setDesignSize(eng::Extent(768, 1024));
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
        stage_ = eng::make<ProbeStage>();
        eng::conductor().runStage(stage_);
        eng::conductor().frame(0);  // stage changes apply at the end of a frame
        ASSERT_TRUE(stage_->running());
    }
    void TearDown() override {
        stage_.reset();
        eng::resetConductor();
        EXPECT_EQ(liveProbes(), 0) << "a node outlived its conductor";
    }

    static eng::Conductor& c() { return eng::conductor(); }
    static void step(int frames = 1, double dt = kDt) {
        for (int i = 0; i < frames; ++i) c().frame(dt);
    }
    // A probe added to `parent` (the stage by default) at z 0.
    Probe* addProbe(eng::SceneNode* parent = nullptr, const std::string& label = std::string()) {
        auto p = eng::make<Probe>(label);
        Probe* raw = p.get();
        (parent ? parent : stage_.get())->addChild(p);
        return raw;
    }

    eng::Ref<ProbeStage> stage_;
};

}  // namespace core_test
