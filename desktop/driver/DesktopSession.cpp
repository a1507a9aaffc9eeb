#include "desktop/driver/DesktopSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "desktop/FrameMeter.h"
#include "desktop/driver/EventLog.h"
#include "desktop/driver/HostCards.h"
#include "desktop/driver/JsonWriter.h"
#include "desktop/driver/RunnerHost.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"

namespace runner {

class DriverParts : public DesktopParts {
public:
    ~DriverParts() override {
        if (stats_) std::fclose(stats_);
    }

    void installHost(const Options& options) override {
        if (!options.headless) cards_ = std::make_unique<HostCards>();
        host_ = std::make_unique<RunnerHost>(options.offline ? Connectivity::Offline : Connectivity::Online,
                                             cards_.get());
    }

    void removeHost() override {
        host_.reset();
        cards_.reset();
    }

    bool attachMeter(FrameMeter& meter, const Options& options, std::string& error) override {
        if (options.stats.empty()) return true;
        stats_ = std::fopen(options.stats.c_str(), "wb");
        if (!stats_) {
            error = "cannot write the statistics file '" + options.stats + "': " + std::strerror(errno);
            return false;
        }
        meter.setStatsSink([this](const eng::FrameReport& r) { writeLine(r); });
        return true;
    }

    bool skipVideo() override { return cards_ && cards_->skipVideo(); }

    // Recorded from the start, so the launch's own calls are in the dumps.
    EventLog events;
    RunnerHost& host() { return *host_; }

private:
    void writeLine(const eng::FrameReport& r) {
        eng::Conductor& c = eng::conductor();
        JsonWriter json;
        json.beginObject(true);
        json.member("frame", static_cast<uint64_t>(c.frameCount()));
        json.member("scene", c.inTransition()   ? std::string("Transition")
                             : c.runningStage() ? c.runningStage()->className()
                                                : std::string());
        json.member("updateMs", r.updateMs);
        json.member("renderMs", r.renderMs);
        json.member("touchMs", r.touchMs);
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

    std::unique_ptr<HostCards> cards_;
    std::unique_ptr<RunnerHost> host_;
    std::FILE* stats_ = nullptr;
};

DesktopSession::DesktopSession(const Options& options) : DesktopSession(options, new DriverParts) {}

DesktopSession::DesktopSession(const Options& options, DriverParts* parts)
    : Session(options, std::unique_ptr<DesktopParts>(parts)), parts_(parts) {}

const EventLog& DesktopSession::events() const { return parts_->events; }
RunnerHost& DesktopSession::host() { return parts_->host(); }

}  // namespace runner
