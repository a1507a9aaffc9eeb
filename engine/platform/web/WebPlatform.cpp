// Web platform: the window platform on the page's canvas, with the page's
// visibility and WebGL context callbacks.
#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

const char* const kCanvas = "#canvas";

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebPlatform*>(self)->pageHidden(e->hidden != 0);
    return EM_FALSE;
}

// True: the page's default (never giving the context back) is prevented.
EM_BOOL onContextLost(int, const void*, void* self) {
    static_cast<WebPlatform*>(self)->contextLost();
    return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void* self) {
    static_cast<WebPlatform*>(self)->contextRestored();
    return EM_TRUE;
}

}  // namespace

WebPlatform::~WebPlatform() { close(); }

bool WebPlatform::open(const PlatformConfig& config) {
    if (!WindowPlatform::open(config)) return false;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, onContextRestored);
    listening_ = true;
    hidden_ = emscripten_run_script_int("document.hidden ? 1 : 0") != 0;
    lost_ = restored_ = false;
    return true;
}

void WebPlatform::close() {
    if (listening_) {
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
        emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
        listening_ = false;
    }
    WindowPlatform::close();
}

bool WebPlatform::pumpEvents(Conductor& conductor) {
    if (hidden_) {
        toBackground();
    } else {
        toForeground();
    }
    takeBackContext();
    return WindowPlatform::pumpEvents(conductor);
}

void WebPlatform::takeBackContext() {
    if (!restored_ || !gl()) return;
    logInfo("web: the WebGL context is back; remaking textures, targets and shaders");
    remakeAfterContextLoss();
    lost_ = restored_ = false;
}

void WebPlatform::present() {
    takeBackContext();
    // A lost context draws nothing; the frames go on without a picture.
    if (lost_) return;
    WindowPlatform::present();
}

bool WebPlatform::loseContext() {
    // The page's own way of losing the context, as a browser does under
    // memory pressure; the extension gives it back on request.
    return emscripten_run_script_int(
               "(function () {"
               "  var gl = Module.canvas.getContext('webgl');"
               "  var ext = gl && gl.getExtension('WEBGL_lose_context');"
               "  if (!ext) return 0;"
               "  ext.loseContext();"
               "  setTimeout(function () { ext.restoreContext(); }, 50);"
               "  return 1;"
               "})()") != 0;
}

std::unique_ptr<Platform> makeWebPlatform() { return std::make_unique<WebPlatform>(); }

}  // namespace eng
