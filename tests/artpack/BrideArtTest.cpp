// The bride's pictures: every file her two levels and her figure load, the
// stacked close-up parts rebuilding her face, the full-length build's scaled
// and turned layers landing on her body, the side bun's garland on her hair
// and clear of her eye, items that differ at a glance, and backgrounds whose
// mirrored bands stay calm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/artpack/AssetTable.h"

namespace {

std::string num(const char* format, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// The pack's images by name, drawn once for the whole suite.
class BrideArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new std::map<std::string, art::Asset>();
        for (art::Asset& a : art::allAssets())
            if (a.kind == art::AssetKind::Image) assets_->emplace(a.name, std::move(a));
        drawn_ = new std::map<std::string, art::Pixels>();
    }
    static void TearDownTestSuite() {
        delete assets_;
        delete drawn_;
    }
    static bool has(const std::string& name) { return assets_->count(name) > 0; }
    static const art::Pixels& image(const std::string& name) {
        auto it = drawn_->find(name);
        if (it != drawn_->end()) return it->second;
        art::Pixels px;
        auto a = assets_->find(name);
        if (a != assets_->end()) {
            art::Rng rng = art::Rng::forAsset(1, name);
            px = a->second.drawImage(rng)->pixels();
        }
        return (*drawn_)[name] = std::move(px);
    }
    // Alpha of a sprite centred on (cx, cy) at the design point (x, y), y up
    // (0 outside the picture).
    static int alphaAt(const std::string& name, double cx, double cy, double x, double y) {
        const art::Pixels& px = image(name);
        const int ix = static_cast<int>(std::floor(x - cx + px.width / 2.0));
        const int iy = static_cast<int>(std::floor(cy - y + px.height / 2.0));
        if (ix < 0 || iy < 0 || ix >= px.width || iy >= px.height) return 0;
        return px.rgba[(static_cast<size_t>(iy) * px.width + ix) * 4 + 3];
    }

    static std::map<std::string, art::Asset>* assets_;
    static std::map<std::string, art::Pixels>* drawn_;
};
std::map<std::string, art::Asset>* BrideArt::assets_ = nullptr;
std::map<std::string, art::Pixels>* BrideArt::drawn_ = nullptr;

struct Family {
    const char* format;
    int firstA, lastA, firstB, lastB;
};
// What the figure, the makeup scene and the dress-up scene load.
const Family kFamilies[] = {
    {"MV_Hair%d.png", 1, 10, 0, 0},           {"MV_Tikka%d.png", 1, 10, 0, 0},
    {"MV_Bindi%d.png", 1, 10, 0, 0},          {"MV_Blush%d.png", 1, 10, 0, 0},
    {"MV_EyeLash%d.png", 1, 10, 0, 0},        {"MV_EyeShadow%d.png", 1, 10, 0, 0},
    {"MV_Earing%d.png", 1, 10, 0, 0},         {"MV_Necklace%d.png", 1, 10, 0, 0},
    {"DV_Dress%d.png", 1, 10, 0, 0},          {"MV_EyeballUsed%d.png", 0, 10, 0, 0},
    {"MV_Lips%d.png", 0, 10, 0, 0},           {"HD_Panel%d_UI%d.png", 1, 4, 1, 10},
    {"KB_Panel%d_UI%d.png", 1, 3, 1, 10},     {"MV_panel_tools_%d.png", 1, 10, 0, 0},
    {"MV_panelItem_%d_%d.png", 1, 10, 1, 10}, {"DV_panelItem%d_%d.png", 2, 2, 1, 10},
    {"DV_Panel_item_%d.png", 2, 2, 0, 0},
};

TEST_F(BrideArt, HoldsEveryPictureHerLevelsLoad) {
    for (const Family& f : kFamilies)
        for (int a = f.firstA; a <= f.lastA; ++a)
            for (int b = f.firstB; b <= f.lastB; ++b) EXPECT_TRUE(has(num(f.format, a, b))) << num(f.format, a, b);
    for (int hair : {1, 4, 6, 9}) EXPECT_TRUE(has(num("MV_HairBack%d.png", hair))) << hair;
    for (const char* name : {"MV_EyeWhitePart.png", "MV_EyeLine.png", "SV_Character1.png", "SV_Character5.png",
                             "DV_BodyLower.png", "DV_up_hand.png", "KB_kamarbandh.png", "makeup bg.png", "DV_Bg.png",
                             "Panel.png", "Panel_Next.png", "SP_Panel.png"})
        EXPECT_TRUE(has(name)) << name;
}

TEST_F(BrideArt, CloseUpPartsStackIntoHerFace) {
    // The face leaves the eyes open over the whites and the eyeballs, and
    // covers the skin around them.
    for (double ex : {300.0, 466.0}) {
        EXPECT_EQ(alphaAt("SV_Character5.png", 380, 702, ex, 687), 0) << ex;
        EXPECT_EQ(alphaAt("MV_EyeWhitePart.png", 385, 688, ex + 20, 690), 255) << ex;
        for (int n = 0; n <= 10; ++n) EXPECT_EQ(alphaAt(num("MV_EyeballUsed%d.png", n), 383, 687, ex, 687), 255) << n;
        EXPECT_EQ(alphaAt("SV_Character5.png", 380, 702, ex, 630), 255) << ex;
    }
    // The lips sit on her mouth, the earrings hang from her lobes, the
    // face's neck meets the bust's below its cut.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(alphaAt(num("MV_Lips%d.png", n), 384, 549, 384, 530), 255) << n;
    EXPECT_EQ(alphaAt("SV_Character5.png", 380, 702, 383, 400), 255);
    EXPECT_EQ(alphaAt("SV_Character1.png", 383, 225, 383, 400), 255);
    EXPECT_EQ(alphaAt("SV_Character1.png", 383, 225, 383, 380), 255);
    for (int n = 1; n <= 10; ++n) {
        int nearLobe = 0;
        for (int dy = 0; dy <= 30; dy += 2) nearLobe += alphaAt(num("MV_Earing%d.png", n), 382, 554, 231, 608 - dy) > 0;
        EXPECT_GT(nearLobe, 0) << "earrings " << n << " do not hang from her lobe";
    }
}

// Where a child of a layer scaled k and turned clockwise by `degrees` about
// the design centre, the layer then moved by (ox, oy), lands.
struct Landing {
    double x, y;
};
Landing inLayer(double x, double y, double k, double degrees, double ox, double oy) {
    const double a = degrees * M_PI / 180, dx = (x - 384) * k, dy = (y - 512) * k;
    return {384 + dx * std::cos(a) + dy * std::sin(a) + ox, 512 - dx * std::sin(a) + dy * std::cos(a) + oy};
}

TEST_F(BrideArt, FullLengthLayersLandOnHerBody) {
    // the head layer: the close-up neck's cut continues into the body's neck
    const Landing neck = inLayer(383, 392, 0.25, 0, -8, 350);
    EXPECT_EQ(alphaAt("DV_BodyLower.png", 374, 571, neck.x, neck.y - 2), 255);
    EXPECT_EQ(alphaAt("DV_BodyLower.png", 374, 571, neck.x, neck.y + 6), 255) << "a gap under the quarter-size face";
    // the belt layer: the middle of the belt base lies on her waist in every dress
    const art::Pixels& belt = image("KB_kamarbandh.png");
    ASSERT_GT(belt.width, 0);
    int onWaist = 0, opaque = 0;
    for (int iy = 0; iy < belt.height; iy += 3) {
        for (int ix = 0; ix < belt.width; ix += 3) {
            if (belt.rgba[(static_cast<size_t>(iy) * belt.width + ix) * 4 + 3] < 200) continue;
            ++opaque;
            const Landing p = inLayer(372 - belt.width / 2.0 + ix, 585 + belt.height / 2.0 - iy, 0.31, 0, -7, 125);
            bool covered = alphaAt("DV_BodyLower.png", 374, 571, p.x, p.y) == 255;
            for (int d = 1; d <= 10; ++d)
                covered = covered && alphaAt(num("DV_Dress%d.png", d), 336, 524, p.x, p.y) > 0;
            onWaist += covered;
        }
    }
    ASSERT_GT(opaque, 50);
    EXPECT_GT(onWaist, opaque * 9 / 10) << "the belt hangs off her waist";
    // the hand layer: the middle of ornaments 2, 3 and 4 lies on her hand
    const struct {
        int piece;
        double x, y;
    } pieces[] = {{2, 265, 1686}, {3, 284, 1551}, {4, 366, 1358}};
    for (const auto& pc : pieces) {
        const Landing p = inLayer(pc.x, pc.y, 0.13, 30, 0, 0);
        EXPECT_EQ(alphaAt("DV_up_hand.png", 368, 615, p.x, p.y), 255) << "hand ornament " << pc.piece;
    }
    // the photo shoot moves the whole body layer: nothing changes relative to her
}

TEST_F(BrideArt, TheSideBunsGarlandLiesOnHerHairClearOfTheEyeOnTheFullLengthHead) {
    // the jasmine (near-white) of the side bun hair, centred where the close-up places it (378, 464)
    const art::Pixels& hair = image("MV_Hair2.png");
    ASSERT_GT(hair.width, 0);
    const auto at = [&](int x, int y) { return &hair.rgba[(static_cast<size_t>(y) * hair.width + x) * 4]; };
    const auto isHair = [&](int x, int y) {
        const uint8_t* p = at(x, y);
        return p[3] >= 200 && std::max({p[0], p[1], p[2]}) <= 90;
    };
    int jasmine = 0, onHair = 0;
    double sumY = 0;
    for (int y = 0; y < hair.height; ++y) {
        for (int x = 0; x < hair.width; ++x) {
            const uint8_t* p = at(x, y);
            if (p[3] < 200 || std::min({p[0], p[1], p[2]}) < 225) continue;
            ++jasmine;
            sumY += 464 + hair.height / 2.0 - y - 0.5;
            bool near = false;
            for (int dy = -14; dy <= 14 && !near; ++dy)
                for (int dx = -14; dx <= 14 && !near; ++dx)
                    near = x + dx >= 0 && y + dy >= 0 && x + dx < hair.width && y + dy < hair.height &&
                           isHair(x + dx, y + dy);
            onHair += near;
        }
    }
    ASSERT_GT(jasmine, 100);
    EXPECT_GT(onHair, jasmine * 9 / 10) << "the garland does not lie on the hair: " << onHair << " of " << jasmine;
    // on the full-length head (the quarter-size layer) it sits well below the eye line, by the jaw
    const double garland = inLayer(378, sumY / jasmine, 0.25, 0, -8, 350).y;
    const double eyes = inLayer(383, 687, 0.25, 0, -8, 350).y;
    EXPECT_GT(eyes - garland, 25) << "the garland shows beside her eye on the full-length figure";
}

// The share of pixels where two pictures differ clearly.
double differingShare(const art::Pixels& a, const art::Pixels& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    size_t differ = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        differ += most > 48;
    }
    return static_cast<double>(differ) / (a.rgba.size() / 4);
}

TEST_F(BrideArt, TenItemsOfACategoryDifferAtAGlance) {
    const char* categories[] = {"MV_Hair%d.png",    "MV_Tikka%d.png",       "MV_Bindi%d.png",  "MV_Blush%d.png",
                                "MV_EyeLash%d.png", "MV_EyeShadow%d.png",   "MV_Earing%d.png", "MV_Necklace%d.png",
                                "DV_Dress%d.png",   "MV_EyeballUsed%d.png", "MV_Lips%d.png",   "DV_panelItem2_%d.png"};
    for (const char* f : categories) {
        for (int a = 1; a <= 10; ++a) {
            for (int b = a + 1; b <= 10; ++b) {
                const art::Pixels &pa = image(num(f, a)), &pb = image(num(f, b));
                size_t opaque = 0;
                for (size_t i = 3; i < pa.rgba.size(); i += 4) opaque += pa.rgba[i] > 0;
                const double partShare = static_cast<double>(opaque) / (pa.rgba.size() / 4);
                // a tenth of the smaller part's own area, at least
                EXPECT_GT(differingShare(pa, pb), std::min(0.1 * partShare, 0.02)) << num(f, a) << " and " << b;
            }
        }
    }
}

TEST_F(BrideArt, HiddenPartsAreTransparentAroundTheirStrokes) {
    for (const char* f : {"MV_EyeShadow%d.png", "MV_Blush%d.png", "MV_Necklace%d.png", "MV_Bindi%d.png",
                          "MV_Earing%d.png", "MV_Tikka%d.png", "MV_Hair%d.png", "DV_Dress%d.png", "MV_EyeLash%d.png"}) {
        for (int n = 1; n <= 10; ++n) {
            const art::Pixels& px = image(num(f, n));
            ASSERT_GT(px.width, 0) << num(f, n);
            const size_t w = px.width, last = px.rgba.size() - 4;
            EXPECT_EQ(px.rgba[3], 0) << num(f, n);
            EXPECT_EQ(px.rgba[last + 3], 0) << num(f, n);
            EXPECT_EQ(px.rgba[(w - 1) * 4 + 3], 0) << num(f, n);
            size_t seen = 0;
            for (size_t i = 3; i < px.rgba.size(); i += 4) seen += px.rgba[i] > 60;
            EXPECT_GT(seen, 60u) << num(f, n) << " is nearly empty";
        }
    }
    for (const char* f : {"KB_Panel%d_UI%d.png", "HD_Panel%d_UI%d.png"}) {
        for (int p = 1; p <= 3; ++p) {
            for (int n = 1; n <= 10; ++n) {
                const art::Pixels& px = image(num(f, p, n));
                EXPECT_EQ(px.rgba[3], 0) << num(f, p, n);
                EXPECT_EQ(px.rgba[px.rgba.size() - 1], 0) << num(f, p, n);
            }
        }
    }
}

TEST_F(BrideArt, PanelPiecesFitTheScenesLayout) {
    struct Rule {
        const char* name;
        int minW, maxW, minH, maxH;
        const char* why;
    };
    const Rule rules[] = {
        {"makeup bg.png", 768, 768, 1024, 1024, "backgrounds fill the portrait design size"},
        {"DV_Bg.png", 768, 768, 1024, 1024, "backgrounds fill the portrait design size"},
        {"Panel.png", 768, 1024, 150, 330, "the bar spans the screen below the buttons at y 190..250"},
        {"SP_Panel.png", 120, 170, 660, 800, "the item panel's crest and drop reach the groom's arrows 626 apart"},
        {"Panel_Next.png", 56, 110, 56, 110, "an arrow stays clear of most of the items next to it"},
        {"MV_panelItem_1_1.png", 100, 140, 100, 180, "hair cards show at 0.7 and at 1.0 by the screen's edge"},
        {"MV_panelItem_9_1.png", 90, 124, 90, 124, "earring cards stand three to a page, 150 apart"},
        {"MV_panelItem_10_1.png", 90, 124, 90, 124, "necklace cards stand three to a page, 150 apart"},
        {"DV_panelItem2_1.png", 100, 140, 100, 190, "dress cards stand 200 apart"},
        {"MV_panel_tools_1.png", 100, 150, 100, 150, "bar buttons stand about 180 apart"},
        {"DV_Panel_item_2.png", 100, 150, 100, 150, "bar buttons stand about 180 apart"},
    };
    for (const Rule& r : rules) {
        const art::Pixels& px = image(r.name);
        EXPECT_GE(px.width, r.minW) << r.name << ": " << r.why;
        EXPECT_LE(px.width, r.maxW) << r.name << ": " << r.why;
        EXPECT_GE(px.height, r.minH) << r.name << ": " << r.why;
        EXPECT_LE(px.height, r.maxH) << r.name << ": " << r.why;
    }
}

TEST_F(BrideArt, ItemPanelSeatsWhatStandsAtItsEndsAndClearsTheMakeupBarsArrow) {
    // The panel stands anchored at its right edge on the screen's (768) and
    // at its middle; an arrow's drawn part lies 16 towards its tip.
    const art::Pixels& panel = image("SP_Panel.png");
    ASSERT_GT(panel.width, 0);
    const double cx = 768 - panel.width / 2.0;
    const struct {
        double panelY, x, y;
        const char* what;
    } seats[] = {
        {511, 693, 511 + 313 + 16, "the groom's upper arrow"},
        {511, 693, 511 - 305, "the back of the groom's lower arrow"},
        {642, 708, 965, "the dress-up scene's next button"},
        {642, 708 - 46 - 6, 965, "the crest beside the dress-up scene's next button"},
    };
    for (const auto& s : seats) EXPECT_GT(alphaAt("SP_Panel.png", cx, s.panelY, s.x, s.y), 200) << s.what;
    // the makeup panel (middle y 512) covers none of its bar's next arrow at (718, 170)
    const art::Pixels& arrow = image("Panel_Next.png");
    int covered = 0;
    for (int iy = 0; iy < arrow.height; ++iy) {
        for (int ix = 0; ix < arrow.width; ++ix) {
            if (arrow.rgba[(static_cast<size_t>(iy) * arrow.width + ix) * 4 + 3] < 128) continue;
            const double x = 718 - arrow.width / 2.0 + ix + 0.5, y = 170 + arrow.height / 2.0 - iy - 0.5;
            covered += alphaAt("SP_Panel.png", cx, 512, x, y) > 128;
        }
    }
    EXPECT_EQ(covered, 0) << "the item panel covers the makeup bar's next arrow";
}

// Mean step in brightness between neighbouring pixels over rows [y0, y1).
double detail(const art::Pixels& px, int y0, int y1) {
    double sum = 0;
    size_t n = 0;
    const auto lum = [&](int x, int y) {
        const uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
        return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    };
    for (int y = y0; y < y1 - 1; ++y) {
        for (int x = 0; x < px.width - 1; ++x) {
            sum += std::fabs(lum(x + 1, y) - lum(x, y)) + std::fabs(lum(x, y + 1) - lum(x, y));
            ++n;
        }
    }
    return sum / n;
}

TEST_F(BrideArt, BackgroundBandsThatTallScreensMirrorStayCalm) {
    // On a 1080 x 1920 screen about 171 rows of each end show again mirrored.
    for (const char* name : {"makeup bg.png", "DV_Bg.png"}) {
        const art::Pixels& px = image(name);
        ASSERT_EQ(px.height, 1024) << name;
        EXPECT_LT(detail(px, 0, 171), 1.5) << name << ": the top band";
        EXPECT_LT(detail(px, 1024 - 171, 1024), 1.5) << name << ": the bottom band";
    }
}

TEST_F(BrideArt, WaistLevelWallAboveTheNicheIsDecoratedForTallScreens) {
    // A tall phone shows the top band twice (the second time mirrored) above
    // the niche: it must not be bare wall.
    const art::Pixels& px = image("KB_bg.png");
    const int band = px.height * 171 / 1024;
    EXPECT_GT(detail(px, 0, band), 6.0) << "the wall above the niche is bare";
}

TEST_F(BrideArt, FullLengthShouldersStayNarrowBesideHerHead) {
    // The close-up head stands on her at 0.25, about 75 units across the
    // face: across the upper arms (y 760) the body is at most twice that.
    // DV_BodyLower is centred on the design point (374, 571).
    const art::Pixels& body = image("DV_BodyLower.png");
    ASSERT_GT(body.width, 0);
    const int row = body.height / 2 - (760 - 571);
    int x0 = body.width, x1 = -1;
    for (int x = 0; x < body.width; ++x) {
        if (body.rgba[(static_cast<size_t>(row) * body.width + x) * 4 + 3] < 128) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    }
    EXPECT_LE(x1 + 1 - x0, 150) << "her shoulders dwarf her head";
}

}  // namespace
