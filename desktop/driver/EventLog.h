// Records every engine event (sounds, music, message boxes, scene changes,
// host calls) from the moment it is created, for the dumps.
#pragma once
#include <vector>

#include "engine/base/Events.h"

namespace runner {

class JsonWriter;

class EventLog {
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<eng::EngineEvent>& events() const { return events_; }
    // The events as a JSON array of {t, type, ...}.
    void write(JsonWriter& json) const;

private:
    int observer_ = -1;
    std::vector<eng::EngineEvent> events_;
};

}  // namespace runner
