/*
 * Supplies what the desktop driver adds to a run: the host and its cards, the event log, a
 * per-frame statistics file and a file of drawn scales. Session calls in through the DesktopParts
 * interface: installHost and then attachMeter during start, finish at the end of the run,
 * removeHost in its destructor. In between, the meter's sink turns each frame report into one JSON
 * line. A failed statistics write does not stop the game; its first error is kept and finish
 * reports it.
 */
#include "desktop/driver/DesktopSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "desktop/FrameMeter.h"
#include "desktop/driver/EventLog.h"
#include "desktop/driver/HostCards.h"
#include "desktop/driver/JsonWriter.h"
#include "desktop/driver/OutputPaths.h"
#include "desktop/driver/RunnerHost.h"
#include "engine/render/DrawnScales.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"

namespace runner {

class DriverParts : public DesktopParts {
public:
    // Also covers a run that never reached finish. Recording is cleared only if it still points at
    // this object's scales, and stats_ is -1 once finish has closed it, so nothing is closed
    // twice.
    ~DriverParts() override {
        if (eng::DrawnScales::recording() == &scales_) eng::DrawnScales::setRecording(nullptr);
        if (stats_ >= 0) ::close(stats_);
    }

    void installHost(const Options& options) override {
        // Headless runs have no cards: the host then gets a null pointer and skipVideo returns
        // false.
        if (!options.headless) cards_ = std::make_unique<HostCards>();
        host_ =
            std::make_unique<RunnerHost>(options.offline ? Connectivity::Offline : Connectivity::Online, cards_.get());
    }

    void removeHost() override {
        // The host was given a raw pointer to the cards, so it goes first.
        host_.reset();
        cards_.reset();
    }

    bool attachMeter(FrameMeter& meter, const Options& options, std::string& error) override {
        // The drawn scales are recorded from the first frame, as the statistics are.
        if (!options.drawScales.empty()) {
            scalesPath_ = options.drawScales;
            eng::DrawnScales::setRecording(&scales_);
        }
        if (options.stats.empty()) return true;
        statsPath_ = options.stats;
        std::string why;
        // The store check comes first because openStats truncates an existing regular file as it
        // opens it.
        if (namesTheStore(options.stats, why) || !openStats(options.stats, why)) {
            error = "cannot write the statistics file '" + options.stats + "': " + why;
            return false;
        }
        // The sink captures this object, so the meter must go first; Session's destructor resets
        // meter_ before parts_.
        meter.setStatsSink([this](const eng::FrameReport& r) { writeLine(r); });
        return true;
    }

    bool skipVideo() override { return cards_ && cards_->skipVideo(); }

    bool finish(std::string& error) override {
        if (!scalesPath_.empty()) {
            eng::DrawnScales::setRecording(nullptr);
            std::string why;
            if (!writeScales(why)) {
                error = "cannot write the drawn scales file '" + scalesPath_ + "': " + why;
                return false;
            }
        }
        // close can report a write error that write itself did not, so its result counts too,
        // unless an earlier error is already kept.
        if (stats_ >= 0 && ::close(stats_) != 0 && statsError_.empty()) statsError_ = std::strerror(errno);
        stats_ = -1;
        if (statsError_.empty()) return true;
        error = "cannot write the statistics file '" + statsPath_ + "': " + statsError_;
        return false;
    }

    // Recorded from the start, so the launch's own calls are in the dumps.
    EventLog events;
    RunnerHost& host() { return *host_; }

private:
    void writeLine(const eng::FrameReport& r) {
        eng::Conductor& c = eng::conductor();
        JsonWriter json;
        json.beginObject(true);
        json.member("frame", static_cast<uint64_t>(c.frameCount()));
        // A transition is named as such even if a stage is running; with neither, the scene is an
        // empty string.
        json.member("scene", c.inTransition()   ? std::string("Transition")
                             : c.runningStage() ? c.runningStage()->className()
                                                : std::string());
        json.member("updateMs", r.updateMs);
        json.member("renderMs", r.renderMs);
        json.member("touchMs", r.touchMs);
        json.member("gapMs", r.gapMs);
        json.member("queuedMs", r.queuedMs);
        json.member("draws", r.drawCalls);
        json.member("vertices", r.vertices);
        json.member("textures", r.textures);
        json.member("textureBytes", static_cast<uint64_t>(r.textureBytes));
        json.member("targetBytes", static_cast<uint64_t>(r.targetBytes));
        json.member("uploads", r.uploads);
        json.member("uploadBytes", static_cast<uint64_t>(r.uploadBytes));
        json.endObject();
        // The writer ends a finished document with its own newline.
        const std::string& line = json.text();
        // After a failed write the file is given up: the run's end says so.
        if (!statsError_.empty()) return;
        // write may take only part of the line: if 120 of 300 bytes go out, the next call starts
        // at byte 120 with 180 left. An interrupted call is repeated, while a result of 0 counts
        // as a failure so that the loop cannot spin forever.
        for (size_t done = 0; done < line.size();) {
            const ssize_t n = ::write(stats_, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                statsError_ = n < 0 ? std::strerror(errno) : "nothing written";
                return;
            }
            done += static_cast<size_t>(n);
        }
    }

    // As shot and dump write: a FIFO only while somebody reads it (never
    // waiting for one), a device as it is, anything else as a plain file.
    bool openStats(const std::string& path, std::string& why) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) {
                why = "is a directory";
                return false;
            }
            // With O_NONBLOCK, opening a FIFO that has no reader fails with ENXIO instead of
            // blocking. O_NOCTTY keeps a terminal given as the path from becoming the controlling
            // one.
            stats_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (stats_ < 0) {
                why = errno == ENXIO ? std::string("nobody reads the FIFO") : std::strerror(errno);
                return false;
            }
            // A reader is there: from now on each line waits for it as a pipe does.
            ::fcntl(stats_, F_SETFL, ::fcntl(stats_, F_GETFL) & ~O_NONBLOCK);
            return true;
        }
        stats_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (stats_ < 0) {
            why = std::strerror(errno);
            return false;
        }
        return true;
    }

    bool writeScales(std::string& why) {
        const std::string text = scales_.text();
        FILE* f = std::fopen(scalesPath_.c_str(), "wb");
        if (!f) {
            why = std::strerror(errno);
            return false;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // fclose stands first in the condition so that the file is closed even after a short
        // write; it also flushes the buffer, so a full disk may show only here.
        if (std::fclose(f) != 0 || !written) {
            why = "not all written";
            return false;
        }
        return true;
    }

    std::unique_ptr<HostCards> cards_;
    std::unique_ptr<RunnerHost> host_;
    eng::DrawnScales scales_;
    std::string scalesPath_;
    // -1 while no statistics file is open.
    int stats_ = -1;
    std::string statsPath_;
    std::string statsError_;  // the first write that failed
};

DesktopSession::DesktopSession(const Options& options) : DesktopSession(options, new DriverParts) {}

// The base class owns the parts; parts_ is a second, non-owning pointer that keeps the concrete
// type for events() and host().
DesktopSession::DesktopSession(const Options& options, DriverParts* parts)
    : Session(options, std::unique_ptr<DesktopParts>(parts)), parts_(parts) {}

const EventLog& DesktopSession::events() const { return parts_->events; }
// Valid only between installHost, which start() calls, and removeHost; outside that span host_ is
// null.
RunnerHost& DesktopSession::host() { return parts_->host(); }

}  // namespace runner
