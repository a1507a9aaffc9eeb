/*
 * Keeps one process-wide list of observers and hands each reported event to them in the order they
 * registered, stamped with the installed clock.
 */
#include "engine/base/Events.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

struct Registry {
    std::vector<std::pair<int, EventObserver>> observers;
    int nextId = 1;
    double (*now)() = nullptr;
};
// Built on first call, so observers can register even during static initialisation elsewhere.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

int Events::addObserver(EventObserver observer) {
    Registry& r = registry();
    r.observers.emplace_back(r.nextId, std::move(observer));
    return r.nextId++;
}

// An id that is not registered is ignored; ids are never reused, so an old one cannot hit a newer
// observer.
void Events::removeObserver(int id) {
    auto& v = registry().observers;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->first == id) {
            v.erase(it);
            return;
        }
    }
}

void Events::clearObservers() { registry().observers.clear(); }

void Events::setTimeSource(double (*now)()) { registry().now = now; }

void Events::report(EngineEvent event) {
    Registry& r = registry();
    event.time = r.now ? r.now() : 0.0;
    // An observer may add or remove observers: walk a copy.
    auto observers = r.observers;
    for (auto& o : observers) o.second(event);
}

}  // namespace eng
