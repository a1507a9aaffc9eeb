#include "desktop/FrameMeter.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "desktop/JsonWriter.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

FrameMeter::~FrameMeter() {
    if (stats_) std::fclose(stats_);
}

bool FrameMeter::openStats(const std::string& path, std::string& error) {
    stats_ = std::fopen(path.c_str(), "wb");
    if (!stats_) {
        error = "cannot write the statistics file '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

void FrameMeter::frame(double dt, bool render) {
    eng::Conductor& c = eng::conductor();
    eng::TextureCache& textures = platform_.renderer().textures();
    const uint64_t uploadsBefore = measured_ ? uploadsSeen_ : textures.uploads();
    const uint64_t bytesBefore = measured_ ? bytesSeen_ : textures.uploadedBytes();
    const Clock::time_point start = Clock::now();
    c.frame(dt);
    const Clock::time_point updated = Clock::now();
    if (render && !c.ended()) platform_.present();
    const Clock::time_point shown = Clock::now();

    eng::FrameReport r;
    r.updateMs = msBetween(start, updated);
    r.renderMs = render ? msBetween(updated, shown) : 0;
    if (render) {
        const eng::FrameStats drawn = platform_.renderer().lastFrame();
        r.drawCalls = drawn.drawCalls;
        r.vertices = drawn.vertices;
    }
    r.textures = textures.liveCount();
    r.textureBytes = textures.liveBytes();
    uploadsSeen_ = textures.uploads();
    bytesSeen_ = textures.uploadedBytes();
    measured_ = true;
    r.uploads = static_cast<int>(uploadsSeen_ - uploadsBefore);
    r.uploadBytes = static_cast<int64_t>(bytesSeen_ - bytesBefore);
    last_ = r;
    c.setFrameReport(r);
    if (stats_) writeLine(r);
}

void FrameMeter::writeLine(const eng::FrameReport& r) {
    eng::Conductor& c = eng::conductor();
    JsonWriter json;
    json.beginObject(true);
    json.member("frame", static_cast<uint64_t>(c.frameCount()));
    json.member("scene", c.inTransition()   ? std::string("Transition")
                         : c.runningStage() ? c.runningStage()->className()
                                            : std::string());
    json.member("updateMs", r.updateMs);
    json.member("renderMs", r.renderMs);
    json.member("draws", r.drawCalls);
    json.member("vertices", r.vertices);
    json.member("textures", r.textures);
    json.member("textureBytes", static_cast<uint64_t>(r.textureBytes));
    json.member("uploads", r.uploads);
    json.member("uploadBytes", static_cast<uint64_t>(r.uploadBytes));
    json.endObject();
    // The writer ends a finished document with its own newline.
    const std::string& line = json.text();
    std::fwrite(line.data(), 1, line.size(), stats_);
}

}  // namespace runner
