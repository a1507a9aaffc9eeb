// The application object the platform drives: launch, background,
// foreground, destruction.
#pragma once
#include <functional>
#include <string>

#include "engine/platform/Platform.h"

namespace eng {
class Renderer;
}

class TarvelleApp : public eng::Application {
public:
    explicit TarvelleApp(eng::Renderer* renderer = nullptr);
    ~TarvelleApp() override;

    eng::ContextAttributes contextAttributes() override;
    bool launched() override;
    void enteredBackground() override;
    void willEnterForeground() override;
    // The host activity's back handling (BridgeClass::callBackOnKeyBack).
    void hostBackKey() override;

    // The renderer that captures the screen for sharing (nullptr: none).
    static eng::Renderer* renderer();
    static void setRenderer(eng::Renderer* renderer);
    // Called after each key the first-launch seeding writes (tests stop the
    // process there).
    static void setSeedWriteHook(std::function<void(const std::string& key)> hook);
};
