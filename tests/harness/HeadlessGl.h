// Fixture pieces for GL tests: a headless platform of a given size on a
// fresh conductor, a temp directory on the asset search path for images the
// test makes, and a log capture.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/gles2/GlesRenderer.h"
#include "engine/scene/Conductor.h"
#include "tests/harness/TempDir.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warn) warnings.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> warnings;
};

class HeadlessGlTest : public ::testing::Test {
protected:
    // Pixels of the frame and the design size mapped onto them.
    void openGl(int width, int height, eng::Extent design) {
        eng::resetConductor();
        previousPaths_ = eng::Files::searchPaths();
        eng::Files::addSearchPath(assets.path());
        platform = eng::makeHeadlessPlatform();
        platform->setConductor(&eng::conductor());
        eng::PlatformConfig config;
        config.width = width;
        config.height = height;
        ASSERT_TRUE(platform->open(config)) << "no headless GL (EGL surfaceless Mesa)";
        eng::conductor().viewport().setDesignSize(design);
    }
    void TearDown() override {
        // Stages first: their textures go back to a cache that still exists.
        if (platform) platform->setConductor(nullptr);
        eng::resetConductor();
        if (platform) platform->close();
        eng::Files::setSearchPaths(previousPaths_);
    }
    eng::GlesRenderer& gl() { return static_cast<eng::GlesRenderer&>(platform->renderer()); }
    eng::Image frame() {
        platform->present();
        return platform->renderer().readFrame();
    }

    TempDir assets;
    std::unique_ptr<eng::Platform> platform;

private:
    std::vector<std::string> previousPaths_;
};

// RGBA of a pixel, counted from the top left.
inline std::vector<int> pixel(const eng::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline eng::Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    eng::Image img;
    img.width = width;
    img.height = height;
    for (int i = 0; i < width * height; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, a});
    return img;
}

}  // namespace testing_support
