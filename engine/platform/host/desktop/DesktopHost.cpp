/*
 * Keeps two registries of functions, one for void and one for bool methods, keyed by class, method
 * and signature. A call copies the function out, reports the hit and then runs it, or reports a
 * miss and returns false.
 */
#include "engine/platform/host/desktop/DesktopHost.h"

#include <utility>

namespace eng {
namespace {

// Drops every signature of cls.method from one registry.
template <typename Map>
void eraseMethod(Map& map, const std::string& cls, const std::string& method) {
    // erase() hands back the next valid iterator, so the loop advances by itself only when nothing
    // was removed.
    for (auto it = map.begin(); it != map.end();) {
        if (std::get<0>(it->first) == cls && std::get<1>(it->first) == method)
            it = map.erase(it);
        else
            ++it;
    }
}

// A copy of the registered function, empty when there is none: the caller
// keeps it alive even if the function unregisters itself while it runs.
template <typename Map, typename Key>
typename Map::mapped_type lookup(const Map& map, const Key& key) {
    // find() rather than operator[], which would add an empty entry for each miss.
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

}  // namespace

void DesktopHost::registerVoid(const std::string& cls, const std::string& method, const std::string& signature,
                               VoidFn fn) {
    // Registering the same key again replaces the earlier function.
    voids_[Key(cls, method, signature)] = std::move(fn);
}

void DesktopHost::registerBool(const std::string& cls, const std::string& method, const std::string& signature,
                               BoolFn fn) {
    bools_[Key(cls, method, signature)] = std::move(fn);
}

void DesktopHost::unregister(const std::string& cls, const std::string& method) {
    eraseMethod(voids_, cls, method);
    eraseMethod(bools_, cls, method);
}

bool DesktopHost::callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                           const std::string* arg) {
    VoidFn fn = lookup(voids_, Key(cls, method, signature));
    // A function registered empty counts as missing, just like an absent key.
    if (!fn) {
        reportMissing(cls, method, signature);
        return false;
    }
    // Reported before it runs, so this event comes ahead of those the function itself causes.
    reportCall(method, arg);
    fn(arg);
    return true;
}

bool DesktopHost::callBool(const std::string& cls, const std::string& method, const std::string& signature,
                           bool& result) {
    BoolFn fn = lookup(bools_, Key(cls, method, signature));
    if (!fn) {
        reportMissing(cls, method, signature);
        return false;
    }
    reportCall(method, nullptr);
    // Reached only on a hit; after a miss the caller's result keeps its old value.
    result = fn();
    return true;
}

}  // namespace eng
