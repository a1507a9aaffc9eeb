/*
 * Holds the process's one bridge, made as a DesktopHost on first request unless another was set,
 * and gives back-ends their common reporting of hits and misses.
 */
#include "engine/platform/host/HostBridge.h"

#include <utility>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/platform/host/desktop/DesktopHost.h"

namespace eng {
namespace {

std::unique_ptr<HostBridge>& current() {
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}

}  // namespace

HostBridge& hostBridge() {
    auto& b = current();
    if (!b) b = std::make_unique<DesktopHost>();
    return *b;
}

// Destroys the previous bridge, so a reference from hostBridge() must not be kept across this
// call.
void setHostBridge(std::unique_ptr<HostBridge> bridge) { current() = std::move(bridge); }

void HostBridge::reportCall(const std::string& method, const std::string* arg) {
    EngineEvent e;
    e.kind = EngineEvent::Kind::Host;
    e.a = method;
    if (arg) e.b = *arg;
    // Tells a call with an empty string from one with no argument.
    e.flag = arg != nullptr;
    Events::report(std::move(e));
}

void HostBridge::reportMissing(const std::string& cls, const std::string& method, const std::string& signature) {
    // A host without the method is normal (no advertisements on this build).
    if (!missingReported_.insert(cls + "." + method + " " + signature).second) return;
    logInfo("host: no method %s.%s %s; calls to it are skipped", cls.c_str(), method.c_str(), signature.c_str());
}

}  // namespace eng
