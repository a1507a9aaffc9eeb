// The groom's and the photo shoot's pictures against the layout that places
// them: garments that fit the item panel at its display scales, safas that
// stay on screen when the photo shoot lifts the groom, parts that show the
// figure through their corners, and mirror areas that lie on the groom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Texture.h"
#include "tests/harness/TempDir.h"
#include "tools/artpack/AssetTable.h"
#include "tools/artpack/Generator.h"

namespace {

using testing_support::TempDir;

class GroomArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir();
        art::GenerateOptions opt;
        opt.outDir = dir_->path();
        opt.contactSheet = false;
        ASSERT_TRUE(art::generatePack(art::allAssets(), opt).failed.empty());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static eng::Image image(const std::string& name) {
        eng::Image img;
        std::string why;
        EXPECT_TRUE(eng::loadPng((*dir_) / name, img, &why)) << name << ": " << why;
        return img;
    }
    static std::string garment(int category, int item) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "MDV_Panel%d_UI%d.png", category, item);
        return buf;
    }
    static TempDir* dir_;
};
TempDir* GroomArt::dir_ = nullptr;

bool opaque(const eng::Image& img, int x, int y, int threshold = 128) {
    return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > threshold;
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box inkBox(const eng::Image& img, int threshold = 128) {
    Box b;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (!opaque(img, x, y, threshold)) continue;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

TEST_F(GroomArt, EveryPictureOfBothScenesIsThereInItsSize) {
    for (const char* bg : {"MD_Bg.png", "PhotoShoot_Bkg1.png", "PhotoShoot_Bkg2.png", "PhotoShoot_Bkg3.png",
                           "PhotoShoot_Bkg4.png", "PhotoShoot_Bkg5.png"}) {
        const eng::Image img = image(bg);
        EXPECT_EQ(img.width, 768) << bg;
        EXPECT_EQ(img.height, 1024) << bg;
    }
    for (int c = 1; c <= 3; ++c) {
        // the strip's buttons stand 152 apart at x 71: they stay apart and on screen
        const eng::Image button = image("MDV_Panel_item_" + std::to_string(c) + ".png");
        EXPECT_LE(button.width, 142) << c;
        EXPECT_LE(button.height, 150) << c;
        for (int i = 1; i <= 10; ++i) EXPECT_GT(image(garment(c, i)).width, 0) << garment(c, i);
    }
    const eng::Image next = image("PhotoShoot Next.png");
    EXPECT_GE(next.width, 90);
    EXPECT_LE(next.width, 120);
    for (const char* face : {"MD_Face1.png", "MD_Face2.png"}) EXPECT_GT(image(face).width, 0) << face;
}

TEST_F(GroomArt, GarmentsFitTheItemPanelAtTheirDisplayScale) {
    // items stand at x 693, 75 units from the right edge, and 180 apart, on
    // the item panel against the right edge, whose gold border's inner edge
    // lies 13 in from the panel's edges
    const double scale[3] = {0.8, 0.8, 0.23};
    const double panelLeft = 768 - image("SP_Panel.png").width, border = 13;
    for (int c = 1; c <= 3; ++c) {
        for (int i = 1; i <= 10; ++i) {
            const eng::Image img = image(garment(c, i));
            const Box b = inkBox(img);
            ASSERT_GE(b.x1, 0) << garment(c, i) << " is empty";
            // nothing of the drawing, not even its softest edge, is cut off by the crop
            const Box all = inkBox(img, 0);
            EXPECT_GT(all.x0, 0) << garment(c, i);
            EXPECT_GT(all.y0, 0) << garment(c, i);
            EXPECT_LT(all.x1, img.width - 1) << garment(c, i);
            EXPECT_LT(all.y1, img.height - 1) << garment(c, i);
            const double right = (b.x1 + 1 - img.width / 2.0) * scale[c - 1];
            const double left = (img.width / 2.0 - b.x0) * scale[c - 1];
            EXPECT_LE(right, 76) << garment(c, i) << " runs off the screen's right edge";
            EXPECT_LE(left + right, 150) << garment(c, i);
            EXPECT_LE(693 + right, 768 - border) << garment(c, i) << " covers the panel's border";
            EXPECT_GE(693 - left, panelLeft + border) << garment(c, i) << " covers the panel's border";
            EXPECT_LE((b.y1 + 1 - b.y0) * scale[c - 1], 180) << garment(c, i) << " touches its neighbours";
        }
    }
}

TEST_F(GroomArt, SafasStayOnScreenWhenThePhotoShootLiftsTheGroom) {
    // the safa sits at y 915 in the groom's layer, which the photo shoot places 50 higher
    for (int i = 1; i <= 10; ++i) {
        const eng::Image img = image(garment(1, i));
        const double topUp = 915 + img.height / 2.0 - inkBox(img).y0;
        EXPECT_LE(topUp + 50, 1026) << garment(1, i);
    }
}

TEST_F(GroomArt, LayeredPartsShowTheFigureThroughTheirCorners) {
    for (const std::string& name : {std::string("MD_Face1.png"), std::string("MD_Face2.png"), garment(1, 1),
                                    garment(1, 7), garment(2, 3), garment(2, 8), garment(3, 1), garment(3, 5)}) {
        const eng::Image img = image(name);
        ASSERT_GT(img.width, 0) << name;
        EXPECT_FALSE(opaque(img, 0, 0)) << name;
        EXPECT_FALSE(opaque(img, img.width - 1, 0)) << name;
        EXPECT_FALSE(opaque(img, 0, img.height - 1)) << name;
        EXPECT_FALSE(opaque(img, img.width - 1, img.height - 1)) << name;
    }
}

TEST_F(GroomArt, TheGroomsMirrorAreaLiesOnHim) {
    // 150 x 700 about the centre of his always-shown category-3 picture: nearly
    // every row of it crosses him, whatever he wears there
    for (int i = 1; i <= 10; ++i) {
        const eng::Image img = image(garment(3, i));
        const int cx = img.width / 2, cy = img.height / 2;
        int rows = 0, hit = 0;
        for (int y = std::max(0, cy - 350); y < std::min(img.height, cy + 350); ++y, ++rows) {
            bool any = false;
            for (int x = std::max(0, cx - 75); x < std::min(img.width, cx + 75) && !any; ++x) any = opaque(img, x, y);
            hit += any;
        }
        EXPECT_GE(hit, rows * 95 / 100) << garment(3, i);
    }
}

TEST_F(GroomArt, ShoesAreNoWiderThanHisTrouserHems) {
    // The legs picture is centred 1 right of his axis at height 439 (y up),
    // his soles at 60 and his trouser hems no lower than 112. The photo
    // shoot stands him beside the bride, her hem flaring under his inner
    // foot: a toe turned out sideways lies over it.
    for (int i = 1; i <= 10; ++i) {  // mojaris, juttis, boots and sandals
        const eng::Image img = image(garment(3, i));
        const int axis = img.width / 2 - 1;
        int reach = 0;
        for (int yUp = 54; yUp <= 100; ++yUp) {
            const int y = img.height / 2 - (yUp - 439);
            for (int x = 0; x < img.width; ++x)
                if (opaque(img, x, y)) reach = std::max(reach, std::abs(x - axis));
        }
        EXPECT_GT(reach, 40) << garment(3, i) << ": no shoes";
        EXPECT_LE(reach, 56) << garment(3, i) << ": a toe reaches out sideways";
    }
}

TEST_F(GroomArt, DesignsOfACategoryDiffer) {
    for (int c = 1; c <= 3; ++c) {
        for (int i = 1; i <= 10; ++i) {
            for (int j = i + 1; j <= 10; ++j)
                EXPECT_NE(image(garment(c, i)).rgba, image(garment(c, j)).rgba)
                    << garment(c, i) << " " << garment(c, j);
        }
    }
    EXPECT_NE(image("MD_Face1.png").rgba, image("MD_Face2.png").rgba);
}

}  // namespace
