/*
 * Plays the phone's side of the game: installs a DesktopHost as the process's bridge, registers
 * the app activity's methods from one table and answers the connectivity query. A call from the
 * game reaches a handler, which logs it and, when there are cards, shows what its table entry asks
 * for. The callback given to the rewarded video card reports back through BridgeClass. The
 * handlers and the save observer hold this object's address, so the destructor removes the
 * observer and replaces the host.
 */
#include "desktop/driver/RunnerHost.h"

#include <string>

#include "desktop/driver/HostCards.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/platform/host/desktop/DesktopHost.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"

namespace runner {
namespace {

const char* const kVoid = "()V";
const char* const kWithText = "(Ljava/lang/String;)V";
const char* const kConnected = "isConnectedToInternet";

enum class Shows { Nothing, Advert, RewardedVideo, Notice };

struct HostMethod {
    const char* name;
    const char* signature;
    Shows shows;
    const char* notice;  // Notice: the line shown ("%s": the argument)
};

// The handlers keep references to these entries, which works because the table has static storage.
// A Notice entry needs a non-null text, as it is copied into a string.
constexpr HostMethod kMethods[] = {
    {"showBannerAd", kVoid, Shows::Notice, "Banner advertisement"},
    {"ShowFullScreenAd", kVoid, Shows::Advert, nullptr},
    {"requestFullScreenAd", kVoid, Shows::Nothing, nullptr},
    {"requestRewardedVideo", kVoid, Shows::Nothing, nullptr},
    {"ShowRewardedVideo", kVoid, Shows::RewardedVideo, nullptr},
    {"shareImage", kWithText, Shows::Notice, "Shared %s (from the data directory)"},
    {"rateUs", kVoid, Shows::Notice, "Rate us: a phone opens the store page"},
    {"moreApps", kVoid, Shows::Notice, "More apps: a phone opens the store page"},
    {"exitGameAdPopup", kVoid, Shows::Notice, "Exit popup: Backspace or closing the window leaves"},
};

}  // namespace

RunnerHost::RunnerHost(Connectivity connectivity, HostCards* cards) : cards_(cards), connectivity_(connectivity) {
    auto host = std::make_unique<eng::DesktopHost>();
    // The raw pointer is taken before the move: the bridge slot owns the host from then on, and
    // later registrations go through host_.
    host_ = host.get();
    eng::setHostBridge(std::move(host));
    registerActivity();
    setConnectivity(connectivity);
    savedObserver_ = eng::Events::addObserver([this](const eng::EngineEvent& e) {
        if (e.kind == eng::EngineEvent::Kind::Saved && e.a == "photo" && cards_) {
            cards_->notice("Photo saved: " + e.b);
        }
    });
}

RunnerHost::~RunnerHost() {
    eng::Events::removeObserver(savedObserver_);
    eng::setHostBridge(std::make_unique<eng::DesktopHost>());
}

void RunnerHost::registerActivity() {
    for (const HostMethod& m : kMethods) {
        host_->registerVoid(AppActivityClassName, m.name, m.signature, [this, &m](const std::string* arg) {
            const std::string a = arg ? *arg : std::string();
            eng::logInfo("host: %s%s%s%s", m.name, arg ? "(\"" : "", a.c_str(), arg ? "\")" : "");
            if (!cards_) return;
            switch (m.shows) {
                case Shows::Nothing:
                    break;
                case Shows::Advert:
                    cards_->showAdvert();
                    break;
                case Shows::RewardedVideo:
                    cards_->showRewardedVideo([] { BridgeClass::callSetRewardedVideoCompleted(); });
                    break;
                case Shows::Notice: {
                    std::string line = m.notice;
                    // With the argument a.png the shareImage line becomes "Shared a.png (from the
                    // data directory)"; a line without %s is shown unchanged.
                    const size_t at = line.find("%s");
                    if (at != std::string::npos) line.replace(at, 2, a);
                    cards_->notice(line);
                    break;
                }
            }
        });
    }
}

// NoHelper takes the method away, which is not the same as a helper answering false. Otherwise the
// handler reads connectivity_ at each call, so it answers with the state of that moment.
void RunnerHost::setConnectivity(Connectivity c) {
    connectivity_ = c;
    if (c == Connectivity::NoHelper) {
        host_->unregister(ConnectivityClassName, kConnected);
        return;
    }
    host_->registerBool(ConnectivityClassName, kConnected, "()Z",
                        [this] { return connectivity_ == Connectivity::Online; });
}

}  // namespace runner
