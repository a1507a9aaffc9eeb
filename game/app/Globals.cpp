/*
 * Defines the process-wide state and expands the look-state list twice, into zeroed globals and
 * into a table describing them.
 */
#include "game/app/Globals.h"

int whichLevel = 1;
int Music = 1;
bool isPhone = false;
float phoneScale = 1.0f;
float phonePosChange = 0.0f;
int keyBackPopupAction = -1;
const char* AppActivityClassName = "com/tarvelle/bridal/AppActivity";
const char* ConnectivityClassName = "com/tarvelle/bridal/Connectivity";

#define TARVELLE_LOOK_PLAIN(name) int name = 0;
#define TARVELLE_LOOK_MANY(name) int name[kLookSlots] = {};
TARVELLE_LOOK_STATE(TARVELLE_LOOK_PLAIN, TARVELLE_LOOK_MANY)
#undef TARVELLE_LOOK_PLAIN
#undef TARVELLE_LOOK_MANY

const std::vector<LookStateEntry>& lookStateTable() {
#define TARVELLE_LOOK_PLAIN(name) {#name, &name, 1},
// No & is needed here, since an array decays to its first slot. The entries point at the live
// globals, so later changes show through the table.
#define TARVELLE_LOOK_MANY(name) {#name, name, kLookSlots},
    static const std::vector<LookStateEntry> table = {TARVELLE_LOOK_STATE(TARVELLE_LOOK_PLAIN, TARVELLE_LOOK_MANY)};
#undef TARVELLE_LOOK_PLAIN
#undef TARVELLE_LOOK_MANY
    return table;
}
