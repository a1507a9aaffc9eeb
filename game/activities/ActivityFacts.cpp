/*
 * Makes a slot's lock key, trying the row's rule before its format string.
 */
#include "game/activities/ActivityFacts.h"

#include "engine/base/Log.h"

std::string lockKeyOf(const ActivityFacts& facts, int slot) {
    if (facts.lockKeyRule) return facts.lockKeyRule(slot);
    return facts.lockKeyFormat ? eng::strFormat(facts.lockKeyFormat, slot) : std::string();
}
