// One run of the game: the start-up that the window and the headless modes
// share (files, seed, platform, audio, text, host, the app's launch) and
// the teardown in the order the devices need (scenes before the GL
// context, the store closed last).
#pragma once
#include <memory>
#include <string>

#include "desktop/DesktopParts.h"
#include "desktop/Options.h"
#include "engine/base/Geometry.h"

namespace eng {
class Audio;
class Platform;
class TextRasterizer;
}  // namespace eng
class TarvelleApp;

namespace runner {

class FrameMeter;

constexpr int kHeadlessWidth = 768, kHeadlessHeight = 1024;

// The exit status of a run whose store lost values at the end.
constexpr int kStoreLost = 4;

class Session {
public:
    // `parts`: the desktop's host, event log and statistics file (the
    // driver's DesktopSession gives them); without, the game runs alone.
    explicit Session(const Options& options, std::unique_ptr<DesktopParts> parts = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Everything up to and including the app's launch. False with a reason
    // when no platform could be opened.
    bool start(std::string& error);

    eng::Platform& platform() { return *platform_; }
    TarvelleApp& app() { return *app_; }
    DesktopParts* desktopParts() { return parts_.get(); }
    FrameMeter& meter() { return *meter_; }
    eng::Extent windowSize() const { return window_; }

    // The game asked to leave (the host back key on the title screen).
    bool exitRequested() const { return exitRequested_; }
    // Closes the store once the run is over: the exit status of a run that
    // ended with `status`, kStoreLost instead of 0 when values the store
    // could not write are lost (its error line says how many).
    int finish(int status);
    int exitStatus() const { return exitStatus_; }
    // The loop should stop: the game left or the conductor ended.
    bool over() const;

private:
    eng::Extent chooseWindowSize() const;
    bool startVideo(std::string& error);

    Options options_;
    eng::Extent window_;
    bool sdlVideo_ = false;
    std::unique_ptr<DesktopParts> parts_;
    std::unique_ptr<eng::Platform> platform_;
    std::unique_ptr<eng::Audio> audio_;
    std::unique_ptr<eng::TextRasterizer> text_;
    std::unique_ptr<TarvelleApp> app_;
    std::unique_ptr<FrameMeter> meter_;
    bool exitRequested_ = false;
    int exitStatus_ = 0;
};

}  // namespace runner
