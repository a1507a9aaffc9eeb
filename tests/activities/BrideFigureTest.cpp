// The bride figure as its three builds make it and as the look state dresses
// it, on the null back-ends (missing pictures are empty sprites, which is
// all a layout check needs).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Pane.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityFacts.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/DressupView.h"
#include "game/app/Globals.h"
#include "game/top/Levels.h"

namespace {

using eng::Point;
using P = BridePart;

// What a test expects of one image node. The position is relative to the node's own parent layer,
// not to the screen.
struct Sprite {
    std::string image;
    Point at;
    int z;
    bool shown;
};

// Compares the layer's direct image children with the list, in child order. Children of other
// types are skipped, so a body layer that also holds group layers can be checked with its sprites
// alone.
void expectSprites(const eng::SceneNode* layer, const std::vector<Sprite>& want) {
    std::vector<const eng::ImageNode*> got;
    for (const auto& child : layer->children()) {
        if (auto* s = dynamic_cast<const eng::ImageNode*>(child.get())) got.push_back(s);
    }
    // The loop below indexes both lists by the same i, so a different count has to end the helper
    // here. It ends only the helper; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].image);
        EXPECT_EQ(got[i]->image(), want[i].image);
        EXPECT_EQ(got[i]->position().x, want[i].at.x);
        EXPECT_EQ(got[i]->position().y, want[i].at.y);
        EXPECT_EQ(got[i]->localZ(), want[i].z);
        EXPECT_EQ(got[i]->visible(), want[i].shown);
    }
}

// The face parts, bottom to top, as a fresh figure has them (the head
// layer's hair differs, see below).
const std::vector<Sprite> kFreshFace = {
    {"MV_EyeWhitePart.png", {385, 688}, 1, true}, {"MV_EyeballUsed0.png", {383, 687}, 1, true},
    {"SV_Character5.png", {380, 702}, 1, true},   {"MV_EyeShadow5.png", {383, 712}, 1, false},
    {"MV_EyeLine.png", {385, 691}, 1, true},      {"MV_EyeLash1.png", {384, 698}, 1, true},
    {"MV_Lips0.png", {384, 549}, 1, true},        {"MV_Blush1.png", {378, 601}, 1, false},
    {"MV_Necklace1.png", {386, 285}, 2, false},   {"MV_Bindi1.png", {384, 736}, 2, false},
    {"MV_Hair1.png", {378, 464}, 2, true},        {"MV_Earing1.png", {382, 554}, 2, false},
    {"MV_Tikka1.png", {388, 867}, 2, false},
};

// The look state lives in globals that outlast a test, so it is zeroed both before and after each
// one. Zero means nothing chosen yet, which is what the tests of a fresh figure rely on.
class Figure : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetConductor();
        // Comes after the reset, since the window size belongs to the conductor that the test will
        // use.
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
        clearLookState();
    }
    void TearDown() override {
        // The scenes go first, so their nodes are released before the conductor is reset.
        scenes_.clear();
        clearLookState();
        eng::resetConductor();
    }
    static void clearLookState() {
        for (const LookStateEntry& e : lookStateTable()) {
            // An entry may cover several values, so the whole run of e.count is cleared, not just
            // the first.
            for (int i = 0; i < e.count; ++i) e.values[i] = 0;
        }
    }
    // Each build in a scene of its own, kept to the end of the test.
    BrideFigure build(BrideBuild b) {
        // The pane holds the figure's nodes, and the figure is returned by value. A later build
        // may make the vector move its references, but the panes stay where they are, so earlier
        // figures can still be read.
        scenes_.push_back(eng::make<eng::Pane>());
        BrideFigure f;
        f.CreateCharacter(scenes_.back().get(), b);
        // Figures built here are looked at only after both calls, so these tests don't tell which
        // of the two applies the look state.
        f.InitMaintain();
        return f;
    }

    // The pane of the latest build; at least one build must have been made.
    eng::Pane* scene() const { return scenes_.back().get(); }

    std::vector<eng::Ref<eng::Pane>> scenes_;
};

// In the close-up the face sits straight on the body layer at full size. There is no head layer
// and no dress, and asking for either gives nullptr rather than a hidden node.
TEST_F(Figure, AFreshCloseUpIsTheBuiltStack) {
    const BrideFigure f = build(BrideBuild::CloseUp);
    ASSERT_EQ(scene()->children().size(), 1u);
    EXPECT_EQ(scene()->children()[0].get(), f.bodyLayer());
    EXPECT_EQ(f.bodyLayer()->localZ(), 0);
    EXPECT_EQ(f.bodyLayer()->position().x, 0);
    EXPECT_EQ(f.bodyLayer()->position().y, 0);
    EXPECT_EQ(f.bodyLayer()->scaleX(), 1);

    // Two sprites lie behind the thirteen of the face, so fifteen are expected, in this order.
    std::vector<Sprite> want = {{"MV_HairBack1.png", {378, 464}, 1, true}, {"SV_Character1.png", {383, 225}, 1, true}};
    want.insert(want.end(), kFreshFace.begin(), kFreshFace.end());
    expectSprites(f.bodyLayer(), want);
    EXPECT_EQ(f.headLayer(), nullptr);
    EXPECT_EQ(f.sprite(P::Dress), nullptr);
}

// Both full-length builds have the same parts: four sprites on the body layer, followed by three
// group layers for head, belt and hands. They differ in where the body layer stands.
TEST_F(Figure, AFreshFullLengthFigureHasTheSmallHeadOverTheBody) {
    for (BrideBuild b : {BrideBuild::FullLength, BrideBuild::PhotoShoot}) {
        SCOPED_TRACE(b == BrideBuild::FullLength ? "dress-up" : "photo shoot");
        const BrideFigure f = build(b);
        // The photo shoot moves the body layer as a whole. The children's positions are relative
        // to it, so the same expected numbers serve both builds.
        const Point bodyAt = b == BrideBuild::PhotoShoot ? Point(90, -50) : Point(0, 0);
        EXPECT_EQ(f.bodyLayer()->position().x, bodyAt.x);
        EXPECT_EQ(f.bodyLayer()->position().y, bodyAt.y);
        EXPECT_EQ(f.bodyLayer()->localZ(), 0);

        const auto& kids = f.bodyLayer()->children();
        // Four sprites and three groups. The indexing of kids below depends on this count, so a
        // mismatch ends the test here.
        ASSERT_EQ(kids.size(), 7u);
        expectSprites(f.bodyLayer(), {{"MV_HairBack1.png", {378, 842}, 1, true},
                                      {"DV_BodyLower.png", {374, 571}, 1, true},
                                      {"DV_Dress1.png", {336, 524}, 1, true},
                                      {"DV_up_hand.png", {368, 615}, 1, true}});
        // The back hair is a child of the body layer, not of the head layer, so it doesn't inherit
        // the head's scale and must carry the same 0.25 itself.
        EXPECT_EQ(kids[0]->scaleX(), 0.25f);
        // The groups, in drawing order: head, waist belt, hand decorations.
        struct Group {
            const eng::SceneNode* layer;
            Point at;
            int z;
            float scale, rotation;
        };
        const Group groups[] = {{f.headLayer(), {-8, 350}, 3, 0.25f, 0},
                                {f.waistBeltLayer(), {-7, 125}, 3, 0.31f, 0},
                                {f.handDecorationLayer(), {0, 0}, 4, 0.13f, 30}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The groups follow the four sprites, so group 0, the head, is child 4 and the hand
            // decorations are child 6.
            EXPECT_EQ(kids[4 + i].get(), groups[i].layer);
            EXPECT_STREQ(groups[i].layer->typeName(), "layer");
            EXPECT_EQ(groups[i].layer->position().x, groups[i].at.x);
            EXPECT_EQ(groups[i].layer->position().y, groups[i].at.y);
            EXPECT_EQ(groups[i].layer->localZ(), groups[i].z);
            EXPECT_EQ(groups[i].layer->scaleX(), groups[i].scale);
            EXPECT_EQ(groups[i].layer->scaleY(), groups[i].scale);
            EXPECT_EQ(groups[i].layer->rotation(), groups[i].rotation);
        }

        std::vector<Sprite> head = kFreshFace;
        // Entry 10, counted from 0, is the hair. An undressed full-length figure wears hair 2
        // where the close-up wears hair 1; the other twelve parts are the same.
        head[10].image = "MV_Hair2.png";
        expectSprites(f.headLayer(), head);

        // The waist-belt base, and no piece of either ornament.
        EXPECT_EQ(f.waistBeltBase()->image(), "KB_kamarbandh.png");
        EXPECT_EQ(f.waistBeltBase()->opacity(), 255);
        EXPECT_EQ(f.waistBeltBase()->position().x, 372);
        EXPECT_EQ(f.waistBeltBase()->position().y, 585);
        // Unused pieces exist but are fully transparent, so they are checked by opacity and not by
        // visible(). Pieces count from 1: three on the belt, four on the hand.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.waistBeltPiece(p)->opacity(), 0) << p;
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(f.handDecorationPiece(p)->opacity(), 0) << p;
    }
}

// Twenty choices, ten hairs on each of two builds. Each is checked on the figure it was made on
// and on a new one of the other build, which can know the hair only from the global.
TEST_F(Figure, HairBringsItsOwnBackOnlyForHair1_4_6And9) {
    for (BrideBuild b : {BrideBuild::CloseUp, BrideBuild::FullLength}) {
        for (int hair = 1; hair <= 10; ++hair) {
            SCOPED_TRACE(hair);
            const bool back = hair == 1 || hair == 4 || hair == 6 || hair == 9;
            // The look state isn't cleared between rounds, so this figure starts in the previous
            // round's hair. In round 2 it starts with the back of hair 1, which the change to hair
            // 2 then has to hide.
            BrideFigure chosen = build(b);
            // The first makeup category is the hair, and it is used on the full-length figure too;
            // the first dress-up category leads to the same sprite and global.
            chosen.ChangeCharacterItem(kMakeupCategories[0], hair);
            EXPECT_EQ(WhichHairTouch, hair);
            // As chosen, and again on the next creation of either build.
            const BrideFigure rebuilt = build(b == BrideBuild::CloseUp ? BrideBuild::FullLength : BrideBuild::CloseUp);
            // The cast gives both pointers one type, without which the braced list would not
            // compile.
            for (const BrideFigure* f : {const_cast<const BrideFigure*>(&chosen), &rebuilt}) {
                EXPECT_EQ(f->sprite(P::Hair)->image(), "MV_Hair" + std::to_string(hair) + ".png");
                EXPECT_TRUE(f->sprite(P::Hair)->visible());
                EXPECT_EQ(f->sprite(P::HairBack)->visible(), back);
                // For a hair without a back only the hiding is checked; which picture the hidden
                // sprite holds is left open.
                if (back) {
                    EXPECT_EQ(f->sprite(P::HairBack)->image(), "MV_HairBack" + std::to_string(hair) + ".png");
                }
            }
        }
    }
    // Hair 4 then 10: the back of 4 shows, then none.
    BrideFigure f = build(BrideBuild::CloseUp);
    // The loop left hair 10 in the global, so this figure starts without a back; 4 brings one and
    // 10 takes it away again on the same figure.
    f.ChangeCharacterItem(kMakeupCategories[0], 4);
    EXPECT_EQ(f.sprite(P::HairBack)->image(), "MV_HairBack4.png");
    f.ChangeCharacterItem(kMakeupCategories[0], 10);
    EXPECT_FALSE(f.sprite(P::HairBack)->visible());
}

// Runs the ten makeup categories on the close-up and the five dress-up ones on the full-length
// figure. Hair, tikka, earrings and necklace are in both lists and must write the same globals
// from either.
TEST_F(Figure, EveryCategoryPutsItsItemOnItsSpriteAndIntoItsGlobal) {
    struct Case {
        bool makeup;
        int category;
        int* global;
        const char* picture;  // for item 7
    };
    const Case cases[] = {
        {true, 1, &WhichHairTouch, "MV_Hair7.png"},          {true, 2, &WhichTikkaTouch, "MV_Tikka7.png"},
        {true, 3, &WhichBindiTouch, "MV_Bindi7.png"},        {true, 4, &WhichEyeBallTouch, "MV_EyeballUsed7.png"},
        {true, 5, &WhichBlushTouch, "MV_Blush7.png"},        {true, 6, &WhichLipstickTouch, "MV_Lips7.png"},
        {true, 7, &WhichEyeLashTouch, "MV_EyeLash7.png"},    {true, 8, &WhichEyeShadowTouch, "MV_EyeShadow7.png"},
        {true, 9, &WhichEaringTouch, "MV_Earing7.png"},      {true, 10, &WhichNecklaceTouch, "MV_Necklace7.png"},
        {false, 1, &WhichHairTouch, "MV_Hair7.png"},         {false, 2, &WhichDressTouch, "DV_Dress7.png"},
        {false, 3, &WhichTikkaTouch, "MV_Tikka7.png"},       {false, 4, &WhichEaringTouch, "MV_Earing7.png"},
        {false, 5, &WhichNecklaceTouch, "MV_Necklace7.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.makeup ? "makeup " : "dress-up ") + std::to_string(c.category));
        // Without this the 7 written by the case before would be counted among the other globals
        // below.
        clearLookState();
        BrideFigure f = build(c.makeup ? BrideBuild::CloseUp : BrideBuild::FullLength);
        // The cases number categories from 1 and the arrays start at 0, so makeup category 10, the
        // necklace, is element 9.
        const BrideCategory& cat = c.makeup ? kMakeupCategories[static_cast<size_t>(c.category - 1)]
                                            : kDressupCategories[static_cast<size_t>(c.category - 1)];
        f.ChangeCharacterItem(cat, 7);
        EXPECT_EQ(*c.global, 7);
        EXPECT_EQ(f.sprite(cat.part)->image(), c.picture);
        EXPECT_TRUE(f.sprite(cat.part)->visible());
        // Nothing else changed: the other globals are still 0.
        int others = 0;
        for (const LookStateEntry& e : lookStateTable()) {
            // Each comparison adds 0 or 1. The case's own global is left out by its address, not
            // its value, so a second global that also became 7 is still counted.
            for (int i = 0; i < e.count; ++i) others += e.values[i] != 0 && &e.values[i] != c.global;
        }
        EXPECT_EQ(others, 0);
    }
}

// Sets the globals directly, without ChangeCharacterItem, and then builds. This shows that a
// figure takes its whole look from them, however they were filled.
TEST_F(Figure, EachBuildIsDressedFromTheLookState) {
    // Hair 6 is one of those with a back, so this single value must dress two sprites.
    WhichHairTouch = 6;
    WhichTikkaTouch = 2;
    WhichBindiTouch = 3;
    WhichEyeBallTouch = 10;
    WhichBlushTouch = 5;
    WhichLipstickTouch = 8;
    WhichEyeLashTouch = 4;
    WhichEyeShadowTouch = 9;
    WhichEaringTouch = 5;
    WhichNecklaceTouch = 3;
    WhichDressTouch = 7;
    const std::vector<std::pair<P, std::string>> face = {
        {P::Hair, "MV_Hair6.png"},       {P::HairBack, "MV_HairBack6.png"},     {P::Tikka, "MV_Tikka2.png"},
        {P::Bindi, "MV_Bindi3.png"},     {P::Eyeballs, "MV_EyeballUsed10.png"}, {P::Blush, "MV_Blush5.png"},
        {P::Lips, "MV_Lips8.png"},       {P::EyeLash, "MV_EyeLash4.png"},       {P::EyeShadow, "MV_EyeShadow9.png"},
        {P::Earrings, "MV_Earing5.png"}, {P::Necklace, "MV_Necklace3.png"},
    };
    for (BrideBuild b : {BrideBuild::CloseUp, BrideBuild::FullLength, BrideBuild::PhotoShoot}) {
        const BrideFigure f = build(b);
        for (const auto& [part, picture] : face) {
            SCOPED_TRACE(picture);
            EXPECT_EQ(f.sprite(part)->image(), picture);
            EXPECT_TRUE(f.sprite(part)->visible());
        }
        // The close-up has no dress sprite, so the lookup would give nullptr there.
        if (b != BrideBuild::CloseUp) {
            EXPECT_EQ(f.sprite(P::Dress)->image(), "DV_Dress7.png");
        }
        // Dressing changes pictures and visibility only.
        EXPECT_EQ(f.sprite(P::Necklace)->position().x, 386);
        EXPECT_EQ(f.sprite(P::Necklace)->position().y, 285);
    }
}

// First one belt piece alone, then every piece at once on both full-length builds. The belt array
// is indexed by piece number, while the hand array is indexed by piece number minus one.
TEST_F(Figure, WaistBeltAndHandDecorationPiecesComeFromTheirGlobals) {
    WhichKamarBandhTouch[2] = 7;
    const BrideFigure one = build(BrideBuild::FullLength);
    // Only piece 2 was chosen, so pieces 1 and 3 must stay transparent.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(one.waistBeltPiece(p)->opacity(), p == 2 ? 255 : 0) << p;
    EXPECT_EQ(one.waistBeltPiece(2)->image(), "KB_Panel2_UI7.png");

    WhichKamarBandhTouch[0] = 5;  // not a piece
    // Element 2 keeps the 7 set above, so the belt expected below is 3, 7 and 10 for pieces 1 to
    // 3.
    WhichKamarBandhTouch[1] = 3;
    WhichKamarBandhTouch[3] = 10;
    WhichHandDecorationTouch[0] = 4;  // piece 1: never on this figure
    // Element 1 is piece 2, so the values 2, 9 and 1 become HD_Panel2_UI2, HD_Panel3_UI9 and
    // HD_Panel4_UI1.
    WhichHandDecorationTouch[1] = 2;
    WhichHandDecorationTouch[2] = 9;
    WhichHandDecorationTouch[3] = 1;
    struct Piece {
        const char* image;
        Point at;
        float rotation, scale;
    };
    // Positions are within the belt's group layer, before its scale of 0.31.
    const Piece belt[] = {{"KB_Panel1_UI3.png", {366, 555}, 0, 1},
                          {"KB_Panel2_UI7.png", {368, 577}, 0, 1},
                          {"KB_Panel3_UI10.png", {372, 535}, 0, 1}};
    const Piece hands[] = {{"HD_Panel2_UI2.png", {265, 1686}, 45, 1.1f},
                           {"HD_Panel3_UI9.png", {284, 1551}, -135, 1.1f},
                           {"HD_Panel4_UI1.png", {366, 1358}, 0, 1.1f}};
    for (BrideBuild b : {BrideBuild::FullLength, BrideBuild::PhotoShoot}) {
        SCOPED_TRACE(b == BrideBuild::FullLength ? "dress-up" : "photo shoot");
        const BrideFigure f = build(b);
        for (int p = 1; p <= 3; ++p) {
            const eng::ImageNode* s = f.waistBeltPiece(p);
            EXPECT_EQ(s->image(), belt[p - 1].image);
            EXPECT_EQ(s->opacity(), 255);
            EXPECT_EQ(s->position().x, belt[p - 1].at.x);
            EXPECT_EQ(s->position().y, belt[p - 1].at.y);
            EXPECT_EQ(s->localZ(), 4);
        }
        EXPECT_EQ(f.handDecorationPiece(1)->opacity(), 0);
        // Piece 1 was given item 4 above, yet it stays transparent and parked far off to the side.
        EXPECT_EQ(f.handDecorationPiece(1)->position().x, 100000);
        for (int p = 2; p <= 4; ++p) {
            SCOPED_TRACE(p);
            const eng::ImageNode* s = f.handDecorationPiece(p);
            // The hands list starts at piece 2, so piece 4 is its entry 2.
            const Piece& want = hands[p - 2];
            EXPECT_EQ(s->image(), want.image);
            // The photo shoot never shows the hand decorations.
            EXPECT_EQ(s->opacity(), b == BrideBuild::PhotoShoot ? 0 : 255);
            EXPECT_EQ(s->position().x, want.at.x);
            EXPECT_EQ(s->position().y, want.at.y);
            EXPECT_EQ(s->rotation(), want.rotation);
            EXPECT_EQ(s->scaleX(), want.scale);
            EXPECT_EQ(s->localZ(), 4);
        }
    }
}

// The dress-up level made from its facts row, as the routing makes it,
// wears the ornaments of the earlier levels.
TEST_F(Figure, TheDressupLevelWearsTheOrnamentsOfTheEarlierLevels) {
    // mkdtemp writes the directory's real name over the X's, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/tarvelle-figure-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    // The directory is chosen before the store is reset, so the level scene made below doesn't
    // work on files outside this test.
    eng::Files::setWritableDir(dir);
    eng::resetKeyStore();
    // Belt element 3 is piece 3, but hand element 3 is piece 4, which is why the checks below ask
    // for different piece numbers.
    WhichKamarBandhTouch[3] = 6;
    WhichHandDecorationTouch[3] = 8;
    WhichNecklaceTouch = 4;
    {
        // This block ends the stage's life before the store is reset and the directory removed.
        const Level& row = *levelNumbered(8);
        eng::Ref<eng::Stage> stage = row.make(row.facts, ScreenCapture());
        // The factory returns a stage whose first child is the level's view. The cast also proves
        // that row 8 really makes the dress-up scene.
        auto* scene = dynamic_cast<DressupView*>(stage->children().front().get());
        ASSERT_NE(scene, nullptr);
        const BrideFigure& f = scene->figure();
        EXPECT_EQ(f.bodyLayer()->parent(), scene);
        EXPECT_EQ(f.waistBeltPiece(3)->image(), "KB_Panel3_UI6.png");
        EXPECT_EQ(f.waistBeltPiece(3)->opacity(), 255);
        // No item was chosen for belt piece 1, so the level must not show it.
        EXPECT_EQ(f.waistBeltPiece(1)->opacity(), 0);
        EXPECT_EQ(f.handDecorationPiece(4)->image(), "HD_Panel4_UI8.png");
        EXPECT_EQ(f.handDecorationPiece(4)->opacity(), 255);
        EXPECT_EQ(f.sprite(P::Necklace)->image(), "MV_Necklace4.png");
        EXPECT_TRUE(f.sprite(P::Necklace)->visible());
        // Row 8 is marked as writing whichLevel, and making the scene is enough for that.
        EXPECT_EQ(whichLevel, 8);
    }
    // The store is let go before its directory is deleted.
    eng::resetKeyStore();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
