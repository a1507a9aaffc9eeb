// The desktop host: the same lookup by class, name and signature over
// functions that the runner registers.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/platform/host/HostBridge.h"

namespace eng {

class DesktopHost : public HostBridge {
public:
    using VoidFn = std::function<void(const std::string* arg)>;
    using BoolFn = std::function<bool()>;
    void registerVoid(const std::string& cls, const std::string& method, const std::string& signature, VoidFn fn);
    void registerBool(const std::string& cls, const std::string& method, const std::string& signature, BoolFn fn);
    void unregister(const std::string& cls, const std::string& method);

    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::string* arg = nullptr) override;
    // The answer travels through `result`, apart from the return value, so an answer of false can
    // be told from no answer.
    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  bool& result) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    // The key is the whole triple, so one method name with two signatures takes two entries.
    std::map<Key, VoidFn> voids_;
    std::map<Key, BoolFn> bools_;
};

}  // namespace eng
