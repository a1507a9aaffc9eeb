// The desktop host the runner installs: the host activity's static methods
// and the connectivity helper's "isConnectedToInternet", registered on the
// game's class names. With cards (window mode) a person sees what a phone
// would show, and a notice with the path of each photo the game saves;
// without them (headless) the script's host commands act for the person,
// so nothing happens on a timer.
#pragma once
#include <memory>

namespace eng {
class DesktopHost;
}

namespace runner {

class HostCards;

enum class Connectivity { Online, Offline, NoHelper };

class RunnerHost {
public:
    // Installs itself as the process's host bridge. `cards` may be null.
    RunnerHost(Connectivity connectivity, HostCards* cards);
    ~RunnerHost();  // puts an empty desktop host back
    RunnerHost(const RunnerHost&) = delete;
    RunnerHost& operator=(const RunnerHost&) = delete;

    void setConnectivity(Connectivity c);
    Connectivity connectivity() const { return connectivity_; }

private:
    void registerActivity();

    eng::DesktopHost* host_ = nullptr;  // owned by the bridge slot
    int savedObserver_ = -1;
    HostCards* cards_;
    Connectivity connectivity_;
};

}  // namespace runner
