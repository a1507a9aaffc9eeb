// The bride: a stack of sprites, one per changeable part, held by one body
// layer. Three builds share the one builder: the close-up (a large head and
// bust), the full-length figure (the same face parts in a quarter-scale head
// layer over a full-size body, with the waist belt and hand decorations of
// earlier levels) and the photo-shoot figure (the full-length one moved,
// without hand decorations).
//
// Every build is dressed again from the look state (Globals.h) when it is
// made; choosing an item changes one sprite's picture and records the item
// in its global. The nodes belong to the scene graph; a BrideFigure only
// points at them and lives as long as the scene that built it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/nodes/ImageNode.h"
#include "engine/scene/Pane.h"

enum class BrideBuild {
    CloseUp,     // the makeup level
    FullLength,  // the dress-up level
    PhotoShoot,  // the photo shoot: full length at (90, -50), hand decorations never shown
};

// The changeable sprites, by what they show.
enum class BridePart {
    HairBack,
    Bust,
    EyeWhite,
    Eyeballs,
    Face,
    EyeShadow,
    EyeLine,
    EyeLash,
    Lips,
    Blush,
    Necklace,
    Bindi,
    Hair,
    Earrings,
    Tikka,
    LowerBody,
    Dress,
    Hand,  // full length only
    Count
};

// One row of a choosing scene's category table: the sprite an item goes on,
// the picture pattern (one %d: the item number) and the global it is kept in.
struct BrideCategory {
    BridePart part;
    const char* pattern;
    int* global;
};

// The categories of the makeup level (1..10) and of the dress-up level (1..5).
extern const std::array<BrideCategory, 10> kMakeupCategories;
extern const std::array<BrideCategory, 5> kDressupCategories;

class BrideFigure {
public:
    static constexpr int kWaistBeltPieces = 3;
    static constexpr int kHandDecorationPieces = 4;

    // Builds the figure: its body layer is added to `scene` with z-order 0.
    // The waist belt and hand decorations of the full-length builds are
    // taken from the look state here.
    void CreateCharacter(eng::SceneNode* scene, BrideBuild build);
    // Dresses the freshly built figure from the look state; a global that is
    // 0 leaves its sprite as built.
    void InitMaintain();
    // Puts item `item` (1..10) of a category on the figure and keeps it in
    // the category's global.
    void ChangeCharacterItem(const BrideCategory& category, int item);
    // Hair 1, 4, 6 and 9 have a back piece of their own; the others none.
    void applyHairBackRule(int hair);
    static bool hasHairBack(int hair);
    // The pictures ChangeCharacterItem() puts on the figure for this item.
    static std::vector<std::string> wornPictures(const BrideCategory& category, int item);
    // The pictures of every choice the look state holds (parts, waist belt
    // and hand decorations): what a build made now is dressed in.
    static std::vector<std::string> lookPictures();

    BrideBuild build() const { return build_; }
    eng::Pane* bodyLayer() const { return body_; }
    eng::Pane* headLayer() const { return head_; }            // full length only
    eng::Pane* waistBeltLayer() const { return waistBelt_; }  // full length only
    eng::Pane* handDecorationLayer() const { return handDecoration_; }
    eng::ImageNode* sprite(BridePart part) const { return parts_[static_cast<size_t>(part)]; }
    eng::ImageNode* waistBeltBase() const { return waistBeltBase_; }
    eng::ImageNode* waistBeltPiece(int piece) const { return waistBeltPieces_[static_cast<size_t>(piece - 1)]; }
    eng::ImageNode* handDecorationPiece(int piece) const {
        return handDecorationPieces_[static_cast<size_t>(piece - 1)];
    }

private:
    void buildFullLength(eng::SceneNode* scene);
    // The parts drawn with the dress take their pictures from its page.
    void seatBesideDress();
    void buildWaistBelt();
    void buildHandDecorations();

    BrideBuild build_ = BrideBuild::CloseUp;
    eng::Pane* body_ = nullptr;
    eng::Pane* head_ = nullptr;
    eng::Pane* waistBelt_ = nullptr;
    eng::Pane* handDecoration_ = nullptr;
    std::array<eng::ImageNode*, static_cast<size_t>(BridePart::Count)> parts_{};
    eng::ImageNode* waistBeltBase_ = nullptr;
    std::array<eng::ImageNode*, kWaistBeltPieces> waistBeltPieces_{};
    std::array<eng::ImageNode*, kHandDecorationPieces> handDecorationPieces_{};
};
