#include "tools/artpack/Atlas.h"

namespace art {
namespace {

// What every level's frame shows: the lock badge, the menu and next
// buttons, and the completion's sparkle.
#define FRAME_BUTTONS "VideoLock.png", "setting_Menu.png", "setting_next.png", "ParticleSoft.png"

// The bride, back to front, in two runs of a page each. The first: her
// back hair, body and face, with the item families drawn between parts that
// are always the same (eyeballs, eye shadow) wholly on it, and what room is
// left to the first items of the others (no page takes every back hair or
// dress). The second: the families drawn one after the other on top of her
// face (lashes to tikka), its room going to their first items. So she is
// one call a run whatever is chosen among those.
#define BRIDE_FACE \
    "MV_EyeWhitePart.png", "MV_EyeballUsed#.png", "SV_Character5.png", "MV_EyeShadow#.png", "MV_EyeLine.png"
#define BRIDE_ON_TOP                                                                                         \
    "MV_EyeLash1.png", "MV_Lips0.png", "MV_Blush1.png", "MV_Necklace1.png", "MV_Bindi1.png", "MV_Hair1.png", \
        "MV_Hair2.png", "MV_Earing1.png", "MV_Tikka1.png"
#define BRIDE_ITEMS                                                                                              \
    "MV_HairBack#.png", "MV_EyeLash#.png", "MV_Lips#.png", "MV_Blush#.png", "MV_Necklace#.png", "MV_Bindi#.png", \
        "MV_Hair#.png", "MV_Earing#.png", "MV_Tikka#.png"
// The full-length bride of the dress-up and the photo shoot. Each dress is
// on a later page of its own with what is drawn behind and over it up to
// her head (back hair, legs, arms), so a scene holds only the dresses it
// shows and draws that run in one call. Her face shares the page of what is
// drawn on it; her belt and hand ornaments the page of what the scene draws
// over her.
#define BRIDE_FULL_AROUND_DRESS "MV_HairBack#.png", "DV_BodyLower.png", "DV_up_hand.png"
#define BRIDE_FULL BRIDE_FACE, BRIDE_ON_TOP, kNewPage, "KB_kamarbandh.png", "KB_Panel#_UI1.png", "HD_Panel#_UI1.png"
#define BRIDE_FULL_ITEMS BRIDE_ITEMS, "DV_Dress#.png", "KB_Panel#_UI#.png", "HD_Panel#_UI#.png"

}  // namespace

// Scenes in the order their pages are listed: an image several scenes show
// is drawn from the first one's page when no scene is preferred.
const std::vector<SceneAtlas>& sceneAtlases() {
    static const std::vector<SceneAtlas> table = {
        {"loading", {"LoadingScreen.png", "LoadingText.png", "LoadingTextDot.png"}, {}},
        // Small images scenes without a place of their own for them draw (the
        // title's and the map's sparkle): a small page, listed before any
        // scene's large one.
        {"shared", {"ParticleSoft.png"}, {}},
        {"title",
         {"MS_background.png", "Sound-*.png", "MS_Title*.png", "more-appss.png", "RateUs.png", "share.png",
          "MS_play-button.png", "MS_rays.png"},
         {}},
        {"map", {"Levelbg.png", "LevelTree#.png", "Level#.png", "LevelName#.png", "home.png"}, {}},
        {"level1",
         {"makeup bg.png", "MV_HairBack1.png", "SV_Character1.png", BRIDE_FACE, kNewPage, BRIDE_ON_TOP, kNewPage,
          "Panel.png", "Panel_Next.png", "MV_panel_tools_#.png", "SP_Panel.png", "MV_panelItem_#_#.png", FRAME_BUTTONS},
         {BRIDE_ITEMS}},
        {"level2",
         {"GV_bg.png", "GV_Girl.png", "GV_Panel1_UI1.png", "GV_hair1.png", "GV_Panel2_UI1.png", "GV_Panel4_UI1.png",
          "GV_hair2.png", "GV_Panel3_UI1.png", "GV_PanelButton#.png", FRAME_BUTTONS},
         {"GV_Panel#_UI#.png"}},
        {"level3",
         {"Hand_bg.png", "Hand_Front.png", "HM_BlackMehndi_1.png", "Panel.png", "Panel_Next.png",
          "HM_MehandiThumb#.png", FRAME_BUTTONS},
         {"HM_BlackMehndi_#.png"}},
        {"level4",
         {"Hand_bg.png", "HD_hand.png", "HD_Panel#_UI1.png", "Panel.png", "HD_PanelTool#.png", FRAME_BUTTONS},
         {"HD_Panel#_UI#.png"},
         {"HM_RedMehndi_#.png"}},
        {"level5",
         {"Hand_bg.png", "Leg_Front.png", "LM_BlackMehandi_1.png", "Panel.png", "Panel_Next.png",
          "LM_MehandiThumb#.png", FRAME_BUTTONS},
         {"LM_BlackMehandi_#.png"}},
        {"level6",
         {"Hand_bg.png", "LD_leg.png", "LD_Panel#_UI1.png", "Panel.png", "LD_PanelTool#.png", FRAME_BUTTONS},
         {"LD_Panel#_UI#.png"}},
        {"level7",
         {"KB_bg.png", "KB_Thumb#.png", "KB_kamarbandh.png", "KB_Panel#_UI1.png", FRAME_BUTTONS},
         {"KB_Panel#_UI#.png"}},
        {"level8",
         {"DV_Bg.png", BRIDE_FULL, "Panel.png", "MV_panel_tools_1.png", "DV_Panel_item_2.png", "MV_panel_tools_2.png",
          "MV_panel_tools_9.png", "MV_panel_tools_10.png", "Panel_Next.png", "SP_Panel.png", "MV_panelItem_1_#.png",
          "DV_panelItem2_#.png", "MV_panelItem_2_#.png", "MV_panelItem_9_#.png", "MV_panelItem_10_#.png",
          FRAME_BUTTONS},
         {BRIDE_FULL_ITEMS},
         {"DV_Dress#.png"},
         {BRIDE_FULL_AROUND_DRESS}},
        {"level9",
         {"MD_Bg.png", "MDV_Panel3_UI1.png", "MD_Face1.png", "MDV_Panel1_UI1.png", "MDV_Panel2_UI1.png", "SP_Panel.png",
          "MDV_Panel_item_#.png", "MDV_Panel#_UI#.png", "Panel_Next.png", FRAME_BUTTONS},
         {"MD_Face#.png"}},
        {"level10",
         {"PhotoShoot_Bkg1.png", BRIDE_FULL, "MDV_Panel3_UI1.png", "MD_Face1.png", "MDV_Panel1_UI1.png",
          "MDV_Panel2_UI1.png", "PhotoShoot Next.png", "setting_Menu.png", "Setting_Camera.png", "ParticleSoft.png"},
         {"PhotoShoot_Bkg#.png", "MD_Face#.png", "MDV_Panel#_UI#.png", BRIDE_FULL_ITEMS},
         {"DV_Dress#.png"},
         {BRIDE_FULL_AROUND_DRESS}},
    };
    return table;
}

}  // namespace art
