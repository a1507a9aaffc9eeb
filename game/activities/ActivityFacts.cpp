#include "game/activities/ActivityFacts.h"

#include <cstdlib>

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
#include "game/app/LevelTable.h"
#include "game/app/StoreKeys.h"

namespace {

using L = ClusterLayout;

template <class Scene>
eng::Ref<eng::Stage> make(const ActivityFacts& facts) {
    return makeActivityScene<Scene>(facts);
}

// The dress-up scene also shows the makeup scene's hair and jewellery:
// slots above 100 are the makeup scene's, so an item unlocked in one scene
// is unlocked in the other.
std::string dressupLockKey(int slot) {
    return slot <= 100 ? eng::strFormat(keys::kDressupLock, slot) : eng::strFormat(keys::kMakeupLock, slot - 100);
}

// Levels 3 and 5 are one scene class that tells hand from leg by whichLevel
// (and takes the row of the mode it reads).
// Columns: class, level, writes whichLevel, lock-key format, locked slots,
// lock-key rule, listener delay, cluster z, cluster, next level, items after
// settings, scene.
const ActivityFacts kFacts[10] = {
    {"MakeupView", 1, true, keys::kMakeupLock, 30, nullptr, 1.0f, 100, L::MenuLeftNextRight, 2, false,
     make<MakeupView>},
    {"GajraView", 2, true, keys::kGajraLock, 2, nullptr, 2.0f, 10, L::MenuLeftNextRight, 3, false, make<GajraView>},
    {"HandBackMehndi", 3, false, keys::kHandMehndiLock, 3, nullptr, 1.0f, 100, L::MenuLeftNextRight, 4, true,
     makeHandBackMehndi},
    {"HandDecoration", 4, true, keys::kHandDecorationLock, 2, nullptr, 2.0f, 100, L::MenuLeftNextRight, 5, false,
     make<HandDecoration>},
    {"HandBackMehndi", 5, false, keys::kLegMehndiLock, 4, nullptr, 1.0f, 100, L::MenuLeftNextRight, 6, true,
     makeHandBackMehndi},
    {"LegDecoration", 6, true, keys::kLegDecorationLock, 2, nullptr, 2.0f, 100, L::BothRight, 7, false,
     make<LegDecoration>},
    {"KamarBandh", 7, true, keys::kKamarBandhLock, 2, nullptr, 2.0f, 100, L::MenuLeftNextRight, 8, false,
     make<KamarBandh>},
    {"DressupView", 8, true, keys::kDressupLock, 4, dressupLockKey, 2.0f, 100, L::MenuLeftNextRight, 9, false,
     make<DressupView>},
    {"MenDressup", 9, true, keys::kMenDressupLock, 10, nullptr, 2.0f, 100, L::MenuLeftNextRight, 10, false,
     make<MenDressup>},
    {"PhotoShoot", 10, true, nullptr, 0, nullptr, 2.0f, 100, L::MenuAndCamera, 0, true, make<PhotoShoot>},
};

}  // namespace

const ActivityFacts* findActivityFacts(int level) {
    if (level < 1 || level > 10) {
        eng::logError("there is no level %d (levels are 1 to 10)", level);
        return nullptr;
    }
    return &kFacts[level - 1];
}

const ActivityFacts& activityFacts(int level) {
    const ActivityFacts* facts = findActivityFacts(level);
    if (!facts) std::abort();  // a scene asked for its own row with a wrong number
    return *facts;
}

std::string lockKeyOf(const ActivityFacts& facts, int slot) {
    if (facts.lockKeyRule) return facts.lockKeyRule(slot);
    return facts.lockKeyFormat ? eng::strFormat(facts.lockKeyFormat, slot) : std::string();
}

std::vector<LockSeed> lockSeeds() {
    std::vector<LockSeed> seeds;
    for (const ActivityFacts& f : kFacts) {
        if (f.lockKeyFormat && f.lockedSlots > 0) seeds.push_back({f.lockKeyFormat, f.lockedSlots});
    }
    return seeds;
}
