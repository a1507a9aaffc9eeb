// A level scene's surroundings for unit tests on the null back-ends: a
// store of its own in a fresh folder, a fresh conductor with the portrait
// design window, no phone band; all of it undone afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "game/app/Globals.h"

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvelle-level-XXXXXX";
        dir_ = mkdtemp(tmpl);
        eng::Files::setWritableDir(dir_);
        eng::resetKeyStore();
        eng::resetConductor();
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
        isPhone = false;
        phoneScale = 1.0f;
        phonePosChange = 0.0f;
    }
    void TearDown() override {
        eng::resetConductor();
        eng::resetKeyStore();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Frames of 1/60 s for `seconds`.
    static void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng::conductor().frame(1.0 / 60);
    }

    std::string dir_;
};
