// Process-wide game state. Plain globals, never stored: every process
// starts from the values in Globals.cpp.
#pragma once
#include <string>
#include <vector>

extern int whichLevel;                     // level being played, 1..10; 0 on the title screen
extern int Music;                          // master sound switch: 1 on, 0 off
extern bool isPhone;                       // window narrower than 4:3
extern float phoneScale;                   // short/long ratio / 0.75 on phones, else 1
extern float phonePosChange;               // (1024 - 1024 * phoneScale) / 2 on phones, else 0
extern int keyBackPopupAction;             // what the host back key does: -1 leave, 0 title, other: level map
extern const char* AppActivityClassName;   // JNI class path of the host activity
extern const char* ConnectivityClassName;  // JNI class path of the connectivity helper

// The look state: the player's choices, carried between level scenes.
extern int WhichHairTouch;
extern int WhichTikkaTouch;
extern int WhichBindiTouch;
extern int WhichEyeBallTouch;
extern int WhichBlushTouch;
extern int WhichLipstickTouch;
extern int WhichEyeLashTouch;
extern int WhichEyeShadowTouch;
extern int WhichEaringTouch;
extern int WhichNecklaceTouch;
extern int WhichDressTouch;
extern int WhichHandMehandiTouch;
extern int WhichLegMehandiTouch;
extern int WhichHandDecorationTouch[30];
extern int WhichKamarBandhTouch[30];
extern int WhichMenDressTouch[30];

// The look state by name, for dumps: `count` is 1 for a plain int.
struct LookStateEntry {
    const char* name;
    int* values;
    int count;
};
const std::vector<LookStateEntry>& lookStateTable();

// The smallest normal float (bit pattern 0x00800000): the "silent" volume.
constexpr float kMinimumVolume = 1.17549435e-38f;
