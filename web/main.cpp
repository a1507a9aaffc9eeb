// tarvelle in a browser page: the runner's session on the web platform,
// its frames driven by the page's frame callback (the loop never blocks),
// the store on the page's IndexedDB file system (mounted and read by the
// page before main, written back after each frame that changed it), the
// host calls answered by the page (host.js), and the state dump of the
// headless driver exposed to the page for tests.
// The page passes the runner's options as Module.arguments (--seed N,
// --offline, --window WxH; the window is the page's size otherwise).
#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/FrameMeter.h"
#include "desktop/Options.h"
#include "desktop/Session.h"
#include "desktop/StartChecks.h"
#include "desktop/driver/EventLog.h"
#include "desktop/driver/NodeSearch.h"
#include "desktop/driver/StateDump.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Stage.h"
#include "game/app/BridgeClass.h"
#include "game/top/TarvelleApp.h"
#include "engine/platform/host/desktop/DesktopHost.h"
#include "web/PageHost.h"

// web/library.js: brings in what SDL's page code calls from Emscripten's
// library without naming it.
extern "C" void tarvelle_page_library();

namespace {

const char* const kAssets = "/assets";
const char* const kData = "/data";

// The page's parts: its host and the event log the dumps read.
class PageParts : public runner::DesktopParts {
public:
    void installHost(const runner::Options&) override { eng::setHostBridge(std::make_unique<web::PageHost>()); }
    void removeHost() override { eng::setHostBridge(std::make_unique<eng::DesktopHost>()); }
    bool attachMeter(runner::FrameMeter&, const runner::Options&, std::string&) override { return true; }
    bool skipVideo() override { return false; }
    bool finish(std::string&) override { return true; }  // no statistics file on the page

    runner::EventLog events;
};

// The lifecycle as the window platform reports it.
class PageApplication : public eng::Application {
public:
    explicit PageApplication(runner::Session& session) : session_(session) {}
    bool launched() override { return session_.app().launched(); }
    void enteredBackground() override { session_.app().enteredBackground(); }
    void willEnterForeground() override { session_.app().willEnterForeground(); }
    void hostBackKey() override {
        if (!session_.over()) session_.app().hostBackKey();
    }

private:
    runner::Session& session_;
};

struct Page {
    PageParts* parts = nullptr;  // owned by the session
    std::unique_ptr<runner::Session> session;
    std::unique_ptr<PageApplication> application;
    long long storeStamp = 0;
    std::string dump, where;
    // Tests: no frame past this one runs until the hold moves (-1: none),
    // so a picture is taken at a known frame, as the headless driver's.
    long long holdAt = -1;
};

Page* page = nullptr;

// The newest change among the store's files: their sizes and times, so
// that a frame which wrote nothing costs one directory listing.
long long storeStamp() {
    long long stamp = 0;
    DIR* dir = opendir(kData);
    if (!dir) return 0;
    while (dirent* e = readdir(dir)) {
        struct stat st {};
        const std::string path = std::string(kData) + "/" + e->d_name;
        if (e->d_name[0] != '.' && stat(path.c_str(), &st) == 0) {
            stamp += static_cast<long long>(st.st_mtime) * 1000003LL + st.st_size;
        }
    }
    closedir(dir);
    return stamp;
}

void frame() {
    runner::Session& s = *page->session;
    if (page->holdAt >= 0 && static_cast<long long>(eng::conductor().frameCount()) >= page->holdAt) {
        // The same frame again, input left waiting for the next one.
        s.platform().present();
        return;
    }
    if (s.over() || !s.platform().pumpEvents(eng::conductor())) {
        emscripten_cancel_main_loop();
        s.finish(0);
        return;
    }
    const double dt = eng::conductor().frameInterval() > 0 ? eng::conductor().frameInterval() : 1.0 / 60;
    s.meter().frame(dt, true);
    const long long stamp = storeStamp();
    if (stamp != page->storeStamp) {
        page->storeStamp = stamp;
        emscripten_run_script("Module.tarvelleStoreChanged && Module.tarvelleStoreChanged()");
    }
}

}  // namespace

extern "C" {

// The page's host: the player watched the rewarded video to its end.
EMSCRIPTEN_KEEPALIVE void tarvelle_video_watched() { BridgeClass::callSetRewardedVideoCompleted(); }

// The headless driver's dump of the state now (a JSON object).
EMSCRIPTEN_KEEPALIVE const char* tarvelle_dump() {
    if (!page || !page->session) return "{}";
    runner::Session& s = *page->session;
    page->dump = runner::dumpState(page->parts->events, &s.platform().renderer(), s.meter().last().uploads);
    return page->dump.c_str();
}

// Where a player would tap the first visible sprite showing `image`, in
// window pixels ("x y"), as the driver's `tap @image`; "" when none shows.
EMSCRIPTEN_KEEPALIVE const char* tarvelle_where(const char* image) {
    page->where.clear();
    eng::Conductor& c = eng::conductor();
    const auto found = runner::shownSpritesWithImage(c.runningStage(), image);
    if (found.empty()) return "";
    const eng::Point at = c.viewport().designToView(found.front()->worldBox().centre());
    page->where = std::to_string(at.x) + " " + std::to_string(at.y);
    return page->where.c_str();
}

// Frames run until the conductor has counted `frame` of them, then wait
// there (the page keeps showing the last); -1 lets them run.
EMSCRIPTEN_KEEPALIVE void tarvelle_hold_at(double frame) { page->holdAt = static_cast<long long>(frame); }

// Loses the WebGL context and has it given back, for tests.
EMSCRIPTEN_KEEPALIVE int tarvelle_lose_context() {
    return page && page->session && page->session->platform().loseContext() ? 1 : 0;
}

}  // extern "C"

int main(int argc, char** argv) {
    tarvelle_page_library();
    runner::Options options;
    std::string error;
    if (!runner::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tarvelle: %s\n", error.c_str());
        return 2;
    }
    options.assets = kAssets;
    options.data = kData;
    if (options.width == 0) {
        options.width = emscripten_run_script_int("window.innerWidth");
        options.height = emscripten_run_script_int("window.innerHeight");
    }
    for (const std::string& problem :
         {runner::checkAssetRoot(options.assets, true, false), runner::checkDataDir(options.data)}) {
        if (problem.empty()) continue;
        std::fprintf(stderr, "tarvelle: %s\n", problem.c_str());
        return 2;
    }
    page = new Page;
    auto parts = std::make_unique<PageParts>();
    page->parts = parts.get();
    page->session = std::make_unique<runner::Session>(options, std::move(parts));
    if (!page->session->start(error)) {
        std::fprintf(stderr, "tarvelle: %s\n", error.c_str());
        return 2;
    }
    page->application = std::make_unique<PageApplication>(*page->session);
    page->session->platform().setApplication(page->application.get());
    page->storeStamp = storeStamp();
    emscripten_run_script("Module.tarvelleStarted && Module.tarvelleStarted()");
    // The page's frame callback runs the frames; main's stack is gone after
    // this call, so everything lives in `page`.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
