// The host calls answered by the page: each static method of the host
// activity and the connectivity helper goes to Module.tarvelleHost in
// host.js, which shows cards for advertisements and rewarded videos, opens
// links for rate-us and more-apps, shares a picture and reads
// navigator.onLine. A method the page lacks is skipped as on any host.
#pragma once
#include "engine/platform/host/HostBridge.h"

namespace web {

class PageHost : public eng::HostBridge {
public:
    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::string* arg = nullptr) override;
    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  bool& result) override;
};

}  // namespace web
