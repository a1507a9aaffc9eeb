/*
 * Defines the process-wide state with its starting values, and a table that lists the look state
 * by name. The table holds pointers to the globals and not copies, so reading through it gives the
 * current choices, and writing through it changes them.
 */
#include "game/app/Globals.h"

int whichLevel = 1;
int Music = 1;
// These three defaults agree with each other: a scale of 1 gives a shift of (1024 - 1024) / 2 = 0.
bool isPhone = false;
float phoneScale = 1.0f;
float phonePosChange = 0.0f;
int keyBackPopupAction = -1;
const char* AppActivityClassName = "com/tarvelle/bridal/AppActivity";
const char* ConnectivityClassName = "com/tarvelle/bridal/Connectivity";

int WhichHairTouch = 0;
int WhichTikkaTouch = 0;
int WhichBindiTouch = 0;
int WhichEyeBallTouch = 0;
int WhichBlushTouch = 0;
int WhichLipstickTouch = 0;
int WhichEyeLashTouch = 0;
int WhichEyeShadowTouch = 0;
int WhichEaringTouch = 0;
int WhichNecklaceTouch = 0;
int WhichDressTouch = 0;
int WhichHandMehandiTouch = 0;
int WhichLegMehandiTouch = 0;
int WhichHandDecorationTouch[30] = {};
// The belt level counts its parts from 1, so its counters start at index 1.
int WhichKamarBandhTouch[30] = {};
int WhichMenDressTouch[30] = {};

const std::vector<LookStateEntry>& lookStateTable() {
    // Each count must match its array's length, since the pointer alone does not carry it.
    static const std::vector<LookStateEntry> table = {
        {"WhichHairTouch", &WhichHairTouch, 1},
        {"WhichTikkaTouch", &WhichTikkaTouch, 1},
        {"WhichBindiTouch", &WhichBindiTouch, 1},
        {"WhichEyeBallTouch", &WhichEyeBallTouch, 1},
        {"WhichBlushTouch", &WhichBlushTouch, 1},
        {"WhichLipstickTouch", &WhichLipstickTouch, 1},
        {"WhichEyeLashTouch", &WhichEyeLashTouch, 1},
        {"WhichEyeShadowTouch", &WhichEyeShadowTouch, 1},
        {"WhichEaringTouch", &WhichEaringTouch, 1},
        {"WhichNecklaceTouch", &WhichNecklaceTouch, 1},
        {"WhichDressTouch", &WhichDressTouch, 1},
        {"WhichHandMehandiTouch", &WhichHandMehandiTouch, 1},
        {"WhichLegMehandiTouch", &WhichLegMehandiTouch, 1},
        {"WhichHandDecorationTouch", WhichHandDecorationTouch, 30},
        {"WhichKamarBandhTouch", WhichKamarBandhTouch, 30},
        {"WhichMenDressTouch", WhichMenDressTouch, 30},
    };
    return table;
}
