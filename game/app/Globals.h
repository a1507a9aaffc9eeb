// Process-wide game state. Plain globals, never stored: every process
// starts from the values in Globals.cpp.
#pragma once
#include <string>
#include <vector>

extern int whichLevel;                     // the number of the level being played; 0 on the title screen
extern int Music;                          // master sound switch: 1 on, 0 off
extern bool isPhone;                       // window narrower than 4:3
extern float phoneScale;                   // short/long ratio / 0.75 on phones, else 1
extern float phonePosChange;               // (1024 - 1024 * phoneScale) / 2 on phones, else 0
extern int keyBackPopupAction;             // what the host back key does: -1 leave, 0 title, other: level map
extern const char* AppActivityClassName;   // JNI class path of the host activity
extern const char* ConnectivityClassName;  // JNI class path of the connectivity helper

// The look state: the player's choices, carried between level scenes.
// Listed once here; the declarations below and the table for dumps come
// from this list. PLAIN(name) is one int, MANY(name) an array of
// kLookSlots indexed by part (index 0 unused).
constexpr int kLookSlots = 30;
#define TARVELLE_LOOK_STATE(PLAIN, MANY) \
    PLAIN(WhichHairTouch)                \
    PLAIN(WhichTikkaTouch)               \
    PLAIN(WhichBindiTouch)               \
    PLAIN(WhichEyeBallTouch)             \
    PLAIN(WhichBlushTouch)               \
    PLAIN(WhichLipstickTouch)            \
    PLAIN(WhichEyeLashTouch)             \
    PLAIN(WhichEyeShadowTouch)           \
    PLAIN(WhichEaringTouch)              \
    PLAIN(WhichNecklaceTouch)            \
    PLAIN(WhichDressTouch)               \
    PLAIN(WhichHandMehandiTouch)         \
    PLAIN(WhichLegMehandiTouch)          \
    MANY(WhichHandDecorationTouch)       \
    MANY(WhichKamarBandhTouch)           \
    MANY(WhichMenDressTouch)

#define TARVELLE_LOOK_PLAIN(name) extern int name;
#define TARVELLE_LOOK_MANY(name) extern int name[kLookSlots];
TARVELLE_LOOK_STATE(TARVELLE_LOOK_PLAIN, TARVELLE_LOOK_MANY)
#undef TARVELLE_LOOK_PLAIN
#undef TARVELLE_LOOK_MANY

// The look state by name, for dumps: `count` is 1 for a plain int.
struct LookStateEntry {
    const char* name;
    int* values;
    int count;
};
const std::vector<LookStateEntry>& lookStateTable();

// The smallest normal float (bit pattern 0x00800000): the "silent" volume.
constexpr float kMinimumVolume = 1.17549435e-38f;
