// The static-method bridge to the host application: static methods of host
// classes, looked up by class path, name and JNI signature. A method that
// does not exist is skipped: the call returns false and nothing else
// happens but one log line the first time. Back-ends: JNI
// (platform/host/jni) and the desktop host (platform/host/desktop), whose
// methods the runner registers. Every call that reaches a method is
// reported to the engine observers.
#pragma once
#include <memory>
#include <set>
#include <string>

namespace eng {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // "()V" methods, and "(Ljava/lang/String;)V" with `arg`.
    virtual bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                          const std::string* arg = nullptr) = 0;
    // "()Z" methods; `result` is set only when the method exists (and, on
    // JNI, returned without throwing); the call returns whether it was set.
    virtual bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                          bool& result) = 0;

protected:
    // For back-ends: a call that found its method (reported as a Host event)
    // and a lookup that found none (no event; one info line for the first
    // miss of each class, method and signature, as the game asks again and
    // again for what this host lacks).
    static void reportCall(const std::string& method, const std::string* arg);
    void reportMissing(const std::string& cls, const std::string& method, const std::string& signature);

private:
    std::set<std::string> missingReported_;
};

// The process's bridge (a desktop host with no methods until one is set).
HostBridge& hostBridge();
void setHostBridge(std::unique_ptr<HostBridge> bridge);

}  // namespace eng
