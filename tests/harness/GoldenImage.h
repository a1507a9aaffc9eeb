// Golden-image comparison for rendering tests. A golden is a small PNG,
// <dir>/<name>.png under the source tree (tests/render/golden by default). compareOrUpdate() passes when the image
// matches its golden within a per-channel tolerance, allowing a small
// fraction of pixels to be off by more (edge rounding differs a little
// between GL drivers). With TARVELLE_UPDATE_GOLDEN=1 in the environment it
// writes the golden instead and passes. On a mismatch the image is written
// beside the build as golden-out/<name>.png for a look.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace testing_support {

struct GoldenTolerance {
    int perChannel = 3;              // largest difference a pixel may have
    double outlierFraction = 0.002;  // share of pixels allowed beyond it
};

inline std::string goldenPath(const std::string& name, const std::string& dir) {
    return std::string(TARVELLE_SOURCE_DIR) + "/" + dir + "/" + name + ".png";
}

inline bool updatingGoldens() {
    const char* v = std::getenv("TARVELLE_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

inline ::testing::AssertionResult compareImages(const eng::Image& expected, const eng::Image& actual,
                                                GoldenTolerance tolerance = GoldenTolerance()) {
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", expected "
                                             << expected.width << "x" << expected.height;
    }
    const size_t pixels = static_cast<size_t>(actual.width) * actual.height;
    if (actual.rgba.size() != pixels * 4 || expected.rgba.size() != pixels * 4) {
        return ::testing::AssertionFailure() << "pixel buffer of the wrong length";
    }
    size_t outliers = 0;
    int worst = 0, worstX = 0, worstY = 0;
    for (size_t p = 0; p < pixels; ++p) {
        int diff = 0;
        for (size_t c = 0; c < 4; ++c) {
            diff = std::max(diff, std::abs(int(actual.rgba[p * 4 + c]) - int(expected.rgba[p * 4 + c])));
        }
        if (diff > tolerance.perChannel) ++outliers;
        if (diff > worst) {
            worst = diff;
            worstX = static_cast<int>(p % static_cast<size_t>(actual.width));
            worstY = static_cast<int>(p / static_cast<size_t>(actual.width));
        }
    }
    if (static_cast<double>(outliers) > tolerance.outlierFraction * static_cast<double>(pixels)) {
        return ::testing::AssertionFailure()
               << outliers << " of " << pixels << " pixels differ by more than " << tolerance.perChannel << "; worst "
               << worst << " at (" << worstX << ", " << worstY << ") from the top left";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult compareOrUpdate(const std::string& name, const eng::Image& actual,
                                                  GoldenTolerance tolerance = GoldenTolerance(),
                                                  const std::string& dir = "tests/render/golden") {
    const std::string path = goldenPath(name, dir);
    if (updatingGoldens()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::string error;
        if (!eng::savePng(path, actual, &error)) {
            return ::testing::AssertionFailure() << "cannot write " << path << ": " << error;
        }
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    eng::Image expected;
    std::string error;
    if (!eng::loadPng(path, expected, &error)) {
        return ::testing::AssertionFailure()
               << "no golden " << path << " (" << error << "); run with TARVELLE_UPDATE_GOLDEN=1 to make it";
    }
    ::testing::AssertionResult result = compareImages(expected, actual, tolerance);
    if (!result) {
        const std::string out = std::string(TARVELLE_BINARY_DIR) + "/golden-out/";
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        eng::savePng(out + name + ".png", actual, &error);
        result << "; this image: " << out << name << ".png";
    }
    return result;
}

}  // namespace testing_support
