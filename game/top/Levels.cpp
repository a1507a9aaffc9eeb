/*
 * Holds the level table as a compile-time array and answers lookups in it by level number, by
 * route code and for the first launch's lock keys. Two static_asserts stop the build when the row
 * count differs from the places' or a route code is taken twice. At run time the lookups go
 * through levels(), which copies the array into one vector on first use, so the row pointers they
 * hand out stay valid while the program runs.
 */
#include "game/top/Levels.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/activities/DressupView.h"
#include "game/activities/GajraView.h"
#include "game/activities/HandBackMehndi.h"
#include "game/activities/HandDecoration.h"
#include "game/activities/KamarBandh.h"
#include "game/activities/LegDecoration.h"
#include "game/activities/MakeupView.h"
#include "game/activities/MenDressup.h"
#include "game/activities/PhotoShoot.h"
#include "game/app/StoreKeys.h"

namespace {

using L = ClusterLayout;

// Facts columns: class, level, writes whichLevel, lock-key format, slots
// locked at the first launch, lock-key rule, listener delay, cluster z,
// cluster, next level, items after settings. Levels 3 and 5 are one scene
// class, hands or legs by the facts it is handed.
// A row a level, kept on two lines each.
// clang-format off
constexpr Level kLevels[] = {
    {{"MakeupView", 1, true, keys::kMakeupLock, 30, nullptr, 1.0f, 100, L::MenuLeftNextRight, 2, false},
     &MakeupView::createScene, 1, kLevelPlaces[0]},
    {{"GajraView", 2, true, keys::kGajraLock, 2, nullptr, 2.0f, 10, L::MenuLeftNextRight, 3, false},
     &GajraView::createScene, 2, kLevelPlaces[1]},
    {{"HandBackMehndi", 3, false, keys::kHandMehndiLock, 3, nullptr, 1.0f, 100, L::MenuLeftNextRight, 4, true},
     &HandBackMehndi::createScene, 3, kLevelPlaces[2]},
    {{"HandDecoration", 4, true, keys::kHandDecorationLock, 2, nullptr, 2.0f, 100, L::MenuLeftNextRight, 5, false},
     &HandDecoration::createScene, 4, kLevelPlaces[3]},
    {{"HandBackMehndi", 5, false, keys::kLegMehndiLock, 4, nullptr, 1.0f, 100, L::MenuLeftNextRight, 6, true},
     &HandBackMehndi::createScene, 5, kLevelPlaces[4]},
    {{"LegDecoration", 6, true, keys::kLegDecorationLock, 2, nullptr, 2.0f, 100, L::BothRight, 7, false},
     &LegDecoration::createScene, 6, kLevelPlaces[5]},
    {{"KamarBandh", 7, true, keys::kKamarBandhLock, 2, nullptr, 2.0f, 100, L::MenuLeftNextRight, 8, false},
     &KamarBandh::createScene, 7, kLevelPlaces[6]},
    {{"DressupView", 8, true, keys::kDressupLock, 4, &DressupView::lockKeyOfSlot, 2.0f, 100, L::MenuLeftNextRight,
      9, false},
     &DressupView::createScene, 8, kLevelPlaces[7]},
    {{"MenDressup", 9, true, keys::kMenDressupLock, 10, nullptr, 2.0f, 100, L::MenuLeftNextRight, 10, false},
     &MenDressup::createScene, 9, kLevelPlaces[8]},
    {{"PhotoShoot", 10, true, nullptr, 0, nullptr, 2.0f, 100, L::MenuAndCamera, 0, true},
     &PhotoShoot::createScene, 10, kLevelPlaces[9]},
};
// clang-format on
constexpr int kCount = static_cast<int>(sizeof kLevels / sizeof kLevels[0]);
static_assert(kCount == kLevelCount, "every level has its place in LevelPlaces.h, in level order");

constexpr bool routeCodesAreTheirOwn() {
    for (int i = 0; i < kCount; ++i) {
        const int code = kLevels[i].routeCode;
        // Routing tests the title and map codes before it looks for a level, so a level with code
        // 20, say, would open the map and its own scene could not be reached.
        if (code == route::kTitle || code == route::kVideoReturn || code == route::kLevelMap ||
            code == route::kMapFromHostBack) {
            return false;
        }
        // Comparing with earlier rows only tests each pair once and keeps a row from matching
        // itself.
        for (int j = 0; j < i; ++j) {
            if (kLevels[j].routeCode == code) return false;
        }
    }
    return true;
}
static_assert(routeCodesAreTheirOwn(), "a level's route code is no screen's and no other level's");

}  // namespace

const std::vector<Level>& levels() {
    static const std::vector<Level> table(std::begin(kLevels), std::end(kLevels));
    return table;
}

// Searches by the number in the facts, not by position. The last row's next level is 0, which no
// row has, so asking for it logs the error and gives nullptr; the routing then falls back to the
// map.
const Level* levelNumbered(int number) {
    for (const Level& l : levels()) {
        if (l.facts.level == number) return &l;
    }
    eng::logError("there is no level %d (levels are 1 to %d)", number, kCount);
    return nullptr;
}

// Logs nothing on a miss, unlike levelNumbered: its callers in the routing handle nullptr
// themselves.
const Level* levelOfRoute(int routeCode) {
    for (const Level& l : levels()) {
        if (l.routeCode == routeCode) return &l;
    }
    return nullptr;
}

std::vector<std::string> firstLaunchLocks() {
    int mostSlots = 0;
    for (const Level& l : levels()) mostSlots = std::max(mostSlots, l.facts.lockedSlots);
    std::vector<std::string> keys;
    // The longest row sets the number of rounds, 30 for makeup. Slot 1 gives nine keys, levels 1
    // to 9; slot 3 gives five, from levels 1, 3, 5, 8 and 9; from slot 11 on only makeup adds one.
    // That makes 59 keys in all.
    for (int slot = 1; slot <= mostSlots; ++slot) {
        for (const Level& l : levels()) {
            // Level 10 has no locked slots, so its null key format never reaches lockKeyOf.
            if (slot <= l.facts.lockedSlots) keys.push_back(lockKeyOf(l.facts, slot));
        }
    }
    return keys;
}
