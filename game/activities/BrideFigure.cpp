#include "game/activities/BrideFigure.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

using P = BridePart;

// The close-up sprites, bottom to top. Each picture is drawn in one common
// frame of the figure, so every part sits at its fixed position. The pattern
// and global say how a sprite is dressed from the look state (none: it never
// changes; the hair back follows the hair-back rule instead of a global).
// The rows marked `head` make up the full-length figure's head layer.
struct SpriteRow {
    P part;
    const char* picture;
    Point at;
    int z;
    // Parts that start hidden, such as the blush, appear when ChangeCharacterItem first puts a
    // style on them.
    bool shown;
    const char* pattern;
    // A pointer, so each read sees the choice as it stands then, not as it was when the table was
    // set up.
    int* global;
    bool head;
};
const SpriteRow kCloseUp[] = {
    {P::HairBack, "MV_HairBack1.png", {378, 464}, 1, true, "MV_HairBack%d.png", nullptr, false},
    {P::Bust, "SV_Character1.png", {383, 225}, 1, true, nullptr, nullptr, false},
    {P::EyeWhite, "MV_EyeWhitePart.png", {385, 688}, 1, true, nullptr, nullptr, true},
    {P::Eyeballs, "MV_EyeballUsed0.png", {383, 687}, 1, true, "MV_EyeballUsed%d.png", &WhichEyeBallTouch, true},
    // The face leaves the eyes transparent: the eye white and eyeballs show through.
    {P::Face, "SV_Character5.png", {380, 702}, 1, true, nullptr, nullptr, true},
    {P::EyeShadow, "MV_EyeShadow5.png", {383, 712}, 1, false, "MV_EyeShadow%d.png", &WhichEyeShadowTouch, true},
    {P::EyeLine, "MV_EyeLine.png", {385, 691}, 1, true, nullptr, nullptr, true},
    {P::EyeLash, "MV_EyeLash1.png", {384, 698}, 1, true, "MV_EyeLash%d.png", &WhichEyeLashTouch, true},
    {P::Lips, "MV_Lips0.png", {384, 549}, 1, true, "MV_Lips%d.png", &WhichLipstickTouch, true},
    {P::Blush, "MV_Blush1.png", {378, 601}, 1, false, "MV_Blush%d.png", &WhichBlushTouch, true},
    {P::Necklace, "MV_Necklace1.png", {386, 285}, 2, false, "MV_Necklace%d.png", &WhichNecklaceTouch, true},
    {P::Bindi, "MV_Bindi1.png", {384, 736}, 2, false, "MV_Bindi%d.png", &WhichBindiTouch, true},
    {P::Hair, "MV_Hair1.png", {378, 464}, 2, true, "MV_Hair%d.png", &WhichHairTouch, true},
    {P::Earrings, "MV_Earing1.png", {382, 554}, 2, false, "MV_Earing%d.png", &WhichEaringTouch, true},
    {P::Tikka, "MV_Tikka1.png", {388, 867}, 2, false, "MV_Tikka%d.png", &WhichTikkaTouch, true},
};
// In the head layer of the full-length figure the hair starts otherwise.
constexpr const char* kFullLengthHair = "MV_Hair2.png";

// The full-length body layer's children, bottom to top: sprites, and the
// three groups (layers the size of the design, scaled about its centre).
enum class Child { Sprite, HeadLayer, WaistBeltLayer, HandDecorationLayer };
// Groups carry P::Count as a filler part and no picture; their sprites come from kCloseUp or from
// the two piece builders.
struct BodyRow {
    Child kind;
    P part;  // sprites only
    const char* picture;
    Point at;
    int z;
    float scale;
    float rotation;  // degrees clockwise
    const char* pattern;
    int* global;
};
const BodyRow kFullLength[] = {
    {Child::Sprite, P::HairBack, "MV_HairBack1.png", {378, 842}, 1, 0.25f, 0, "MV_HairBack%d.png", nullptr},
    {Child::Sprite, P::LowerBody, "DV_BodyLower.png", {374, 571}, 1, 1, 0, nullptr, nullptr},
    {Child::Sprite, P::Dress, "DV_Dress1.png", {336, 524}, 1, 1, 0, "DV_Dress%d.png", &WhichDressTouch},
    {Child::Sprite, P::Hand, "DV_up_hand.png", {368, 615}, 1, 1, 0, nullptr, nullptr},
    {Child::HeadLayer, P::Count, nullptr, {-8, 350}, 3, 0.25f, 0, nullptr, nullptr},
    {Child::WaistBeltLayer, P::Count, nullptr, {-7, 125}, 3, 0.31f, 0, nullptr, nullptr},
    {Child::HandDecorationLayer, P::Count, nullptr, {0, 0}, 4, 0.13f, 30, nullptr, nullptr},
};

// Drawn in one run with the dress, so taken from its page (the art pack
// puts them beside each dress).
const P kAroundDress[] = {P::HairBack, P::LowerBody, P::Hand};
bool aroundDress(P part) {
    return std::find(std::begin(kAroundDress), std::end(kAroundDress), part) != std::end(kAroundDress);
}

// The order in which each build is dressed from the look state.
const P kCloseUpOrder[] = {P::Hair, P::Blush,    P::Eyeballs, P::EyeLash, P::EyeShadow,
                           P::Lips, P::Earrings, P::Necklace, P::Bindi,   P::Tikka};
// A part with a global must stand in these lists as well as in the sprite tables, or InitMaintain
// leaves it at its starting picture. The dress is only in this list because the close-up has no
// dress sprite.
const P kFullLengthOrder[] = {P::Dress, P::Necklace, P::Earrings,  P::Bindi, P::Hair, P::Eyeballs,
                              P::Blush, P::EyeLash,  P::EyeShadow, P::Lips,  P::Tikka};

// Waist-belt pieces 1..3 and hand-decoration pieces 1..4 wait off stage
// until they are placed.
constexpr Point kOffStage(100000, 100000);
constexpr Point kWaistBeltBaseAt(372, 585);
// Spots are in the belt layer's own coordinates, before its 0.31 scale: piece 1 sits 30 below the
// base (585 - 555), which comes to 9.3 on the body.
constexpr Point kWaistBeltSpots[BrideFigure::kWaistBeltPieces] = {{366, 555}, {368, 577}, {372, 535}};
// A piece's picture by piece and style: the waist belt's and the hand decoration's.
constexpr const char* kWaistBeltPiecePicture = "KB_Panel%d_UI%d.png";
constexpr const char* kHandPiecePicture = "HD_Panel%d_UI%d.png";

// Rotation and scale add to those of the layer, which is itself turned 30 degrees and scaled to
// 0.13: piece 2 ends up turned 45 + 30 = 75 degrees at 0.13 * 1.1 = 0.143 of its size.
struct HandPiece {
    bool onFigure;  // piece 1 is never shown on this figure
    float rotation;
    float scale;
    Point at;
};
constexpr HandPiece kHandPieces[BrideFigure::kHandDecorationPieces] = {
    {false, 0, 1, kOffStage},
    {true, 45, 1.1f, {265, 1686}},
    {true, -135, 1.1f, {284, 1551}},
    {true, 0, 1.1f, {366, 1358}},
};

// How one part is dressed; both fields are null for a part that never changes, and the hair back
// has a pattern but no global.
struct Dressing {
    const char* pattern;
    int* global;
};
// Finds the part's row in the close-up table first, then among the full-length sprites, so the
// dress is found only in the second. A part in both tables, like the hair back, takes its close-up
// row, so the two patterns must agree.
Dressing dressingOf(P part) {
    for (const SpriteRow& row : kCloseUp) {
        if (row.part == part) return {row.pattern, row.global};
    }
    for (const BodyRow& row : kFullLength) {
        if (row.kind == Child::Sprite && row.part == part) return {row.pattern, row.global};
    }
    return {nullptr, nullptr};
}

// The parent's reference keeps the layer alive once the local one goes at return, so the raw
// pointer is good only while the layer stays in the tree.
eng::Pane* addLayer(eng::SceneNode* parent, Point at, int z, float scale, float rotation) {
    auto layer = eng::make<eng::Pane>();
    parent->addChild(layer, z);
    layer->setPosition(at);
    layer->setScale(scale);
    layer->setRotation(rotation);
    return layer.get();
}

}  // namespace

// These pairs of pattern and global repeat the ones in the sprite tables. InitMaintain dresses
// from the tables, so a change made in one place only would bring a look back differently from how
// it was chosen.
const std::array<BrideCategory, 10> kMakeupCategories = {{
    {P::Hair, "MV_Hair%d.png", &WhichHairTouch},
    {P::Tikka, "MV_Tikka%d.png", &WhichTikkaTouch},
    {P::Bindi, "MV_Bindi%d.png", &WhichBindiTouch},
    {P::Eyeballs, "MV_EyeballUsed%d.png", &WhichEyeBallTouch},
    {P::Blush, "MV_Blush%d.png", &WhichBlushTouch},
    {P::Lips, "MV_Lips%d.png", &WhichLipstickTouch},
    {P::EyeLash, "MV_EyeLash%d.png", &WhichEyeLashTouch},
    {P::EyeShadow, "MV_EyeShadow%d.png", &WhichEyeShadowTouch},
    {P::Earrings, "MV_Earing%d.png", &WhichEaringTouch},
    {P::Necklace, "MV_Necklace%d.png", &WhichNecklaceTouch},
}};

const std::array<BrideCategory, 5> kDressupCategories = {{
    {P::Hair, "MV_Hair%d.png", &WhichHairTouch},
    {P::Dress, "DV_Dress%d.png", &WhichDressTouch},
    {P::Tikka, "MV_Tikka%d.png", &WhichTikkaTouch},
    {P::Earrings, "MV_Earing%d.png", &WhichEaringTouch},
    {P::Necklace, "MV_Necklace%d.png", &WhichNecklaceTouch},
}};

// The close-up is one flat layer without head, belt or hand groups; the other builds share the
// full-length tree.
void BrideFigure::CreateCharacter(eng::SceneNode* scene, BrideBuild build) {
    build_ = build;
    if (build == BrideBuild::CloseUp) {
        body_ = addLayer(scene, Point(0, 0), 0, 1, 0);
        for (const SpriteRow& row : kCloseUp) {
            eng::ImageNode* s = createSprite(body_, row.picture, row.at, static_cast<unsigned>(row.z));
            s->setVisible(row.shown);
            parts_[static_cast<size_t>(row.part)] = s;
        }
        return;
    }
    buildFullLength(scene);
}

void BrideFigure::buildFullLength(eng::SceneNode* scene) {
    const Point bodyAt = build_ == BrideBuild::PhotoShoot ? Point(90, -50) : Point(0, 0);
    body_ = addLayer(scene, bodyAt, 0, 1, 0);
    for (const BodyRow& row : kFullLength) {
        switch (row.kind) {
            case Child::Sprite: {
                // Made in what the look wears (the dress), not its first
                // picture: a scene that holds only the worn one is not made
                // to upload the first as well.
                const std::string picture = row.pattern && row.global && *row.global > 0
                                                ? eng::strFormat(row.pattern, *row.global)
                                                : std::string(row.picture);
                // What is drawn with the dress takes its picture from the
                // dress's page once the dress is made (seatBesideDress).
                parts_[static_cast<size_t>(row.part)] =
                    createSprite(body_, aroundDress(row.part) ? std::string() : picture, row.at,
                                 static_cast<unsigned>(row.z), row.scale);
                break;
            }
            case Child::HeadLayer:
                head_ = addLayer(body_, row.at, row.z, row.scale, row.rotation);
                for (const SpriteRow& face : kCloseUp) {
                    if (!face.head) continue;
                    const char* picture = face.part == P::Hair ? kFullLengthHair : face.picture;
                    eng::ImageNode* s = createSprite(head_, picture, face.at, static_cast<unsigned>(face.z));
                    s->setVisible(face.shown);
                    parts_[static_cast<size_t>(face.part)] = s;
                }
                break;
            case Child::WaistBeltLayer:
                waistBelt_ = addLayer(body_, row.at, row.z, row.scale, row.rotation);
                buildWaistBelt();
                break;
            case Child::HandDecorationLayer:
                handDecoration_ = addLayer(body_, row.at, row.z, row.scale, row.rotation);
                buildHandDecorations();
                break;
        }
    }
    seatBesideDress();
}

void BrideFigure::buildWaistBelt() {
    waistBeltBase_ = createSprite(waistBelt_, "KB_kamarbandh.png", kWaistBeltBaseAt, 0);
    for (int p = 1; p <= kWaistBeltPieces; ++p) {
        eng::ImageNode* piece = createSprite(waistBelt_, eng::strFormat("KB_Panel%d_UI1.png", p), kOffStage, 4);
        // A piece with no style chosen (0) stays in place but transparent.
        piece->setOpacity(0);
        const int style = WhichKamarBandhTouch[p];  // element 0 is not a piece
        if (style > 0) {
            piece->setOpacity(255);
            piece->setImage(eng::strFormat(kWaistBeltPiecePicture, p, style));
        }
        piece->setPosition(kWaistBeltSpots[p - 1]);
        waistBeltPieces_[static_cast<size_t>(p - 1)] = piece;
    }
}

void BrideFigure::buildHandDecorations() {
    // The photo shoot still creates, places and pictures the hand pieces, but keeps them at
    // opacity 0.
    const bool shown = build_ != BrideBuild::PhotoShoot;
    for (int p = 1; p <= kHandDecorationPieces; ++p) {
        eng::ImageNode* piece = createSprite(handDecoration_, eng::strFormat("HD_Panel%d_UI1.png", p), kOffStage, 4);
        piece->setOpacity(0);
        // Piece p is element p - 1 here, while the waist belt's array is indexed by p itself;
        // mixing the two shifts every style by one piece.
        const int style = WhichHandDecorationTouch[p - 1];
        if (style > 0) {
            if (shown) piece->setOpacity(255);
            piece->setImage(eng::strFormat(kHandPiecePicture, p, style));
        }
        const HandPiece& spot = kHandPieces[p - 1];
        if (spot.onFigure) {
            piece->setRotation(spot.rotation);
            piece->setScale(spot.scale);
            piece->setPosition(spot.at);
        } else {
            // Undoes the 255 that a chosen style may have set above; the piece also stays off
            // stage.
            piece->setOpacity(0);
        }
        handDecorationPieces_[static_cast<size_t>(p - 1)] = piece;
    }
}

void BrideFigure::InitMaintain() {
    auto dress = [this](P part) {
        const Dressing d = dressingOf(part);
        // Zero means nothing was chosen, so the starting picture stays: lips at 0 keep
        // MV_Lips0.png, lips at 3 become MV_Lips3.png. The write to the global inside the call
        // stores the same value back.
        if (d.global && *d.global > 0) ChangeCharacterItem({part, d.pattern, d.global}, *d.global);
    };
    if (build_ == BrideBuild::CloseUp) {
        for (P part : kCloseUpOrder) dress(part);
    } else {
        for (P part : kFullLengthOrder) dress(part);
    }
}

void BrideFigure::ChangeCharacterItem(const BrideCategory& category, int item) {
    eng::ImageNode* s = sprite(category.part);
    if (!s) {
        eng::logError("the bride has no %s sprite in this build", category.pattern);
        return;
    }
    s->setVisible(true);
    s->setImage(eng::strFormat(category.pattern, item));
    *category.global = item;
    if (category.part == P::Hair) applyHairBackRule(item);
    if (category.part == P::Dress) seatBesideDress();
}

void BrideFigure::seatBesideDress() {
    const eng::ImageNode* dress = sprite(P::Dress);
    if (!dress) return;
    for (const BodyRow& row : kFullLength) {
        if (row.kind != Child::Sprite || !aroundDress(row.part)) continue;
        // Made without a picture: its first one, from the dress's page.
        eng::ImageNode* s = sprite(row.part);
        if (s) s->setImageBeside(s->image().empty() ? std::string(row.picture) : s->image(), *dress);
    }
}

bool BrideFigure::hasHairBack(int hair) { return hair == 1 || hair == 4 || hair == 6 || hair == 9; }

// Lists the pictures that putting on this item will show: hair 4 gives MV_Hair4.png and
// MV_HairBack4.png, hair 5 only MV_Hair5.png.
std::vector<std::string> BrideFigure::wornPictures(const BrideCategory& category, int item) {
    std::vector<std::string> worn = {eng::strFormat(category.pattern, item)};
    if (category.part == P::Hair && hasHairBack(item))
        worn.push_back(eng::strFormat(dressingOf(P::HairBack).pattern, item));
    return worn;
}

std::vector<std::string> BrideFigure::lookPictures() {
    std::vector<std::string> look;
    auto add = [&look](const char* pattern, const int* global) {
        if (pattern && global && *global > 0) look.push_back(eng::strFormat(pattern, *global));
    };
    for (const SpriteRow& row : kCloseUp) add(row.pattern, row.global);
    // The dress is worn whatever was chosen: the first until one is.
    for (const BodyRow& row : kFullLength) {
        if (row.pattern && row.global && *row.global <= 0) look.push_back(row.picture);
        add(row.pattern, row.global);
    }
    if (hasHairBack(WhichHairTouch)) add(dressingOf(P::HairBack).pattern, &WhichHairTouch);
    for (int p = 1; p <= kWaistBeltPieces; ++p) {
        if (WhichKamarBandhTouch[p] > 0)
            look.push_back(eng::strFormat(kWaistBeltPiecePicture, p, WhichKamarBandhTouch[p]));
    }
    for (int p = 1; p <= kHandDecorationPieces; ++p) {
        const int style = WhichHandDecorationTouch[p - 1];
        if (style > 0) look.push_back(eng::strFormat(kHandPiecePicture, p, style));
    }
    return look;
}

void BrideFigure::applyHairBackRule(int hair) {
    eng::ImageNode* back = sprite(P::HairBack);
    if (!back) return;
    const bool hasBack = hasHairBack(hair);
    back->setVisible(hasBack);
    if (!hasBack) return;
    const std::string picture = eng::strFormat(dressingOf(P::HairBack).pattern, hair);
    if (const eng::ImageNode* dress = sprite(P::Dress))
        back->setImageBeside(picture, *dress);
    else
        back->setImage(picture);
}
