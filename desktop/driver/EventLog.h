// Records the engine events (sounds, music, message boxes, scene changes,
// host calls) from the moment it is created, for the dumps: the most recent
// kKeptEvents of them, so that a long run's memory stays flat (a whole
// playthrough logs about 220; a monkey run of 400,000 events, millions).
#pragma once
#include <cstddef>
#include <deque>

#include "engine/base/Events.h"

namespace runner {

class JsonWriter;

class EventLog {
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    static constexpr size_t kKeptEvents = 10000;

    // The kept events, oldest first.
    const std::deque<eng::EngineEvent>& events() const { return events_; }
    // Every event logged so far, the ones let go included.
    size_t logged() const { return logged_; }
    // The events as a JSON array of {t, type, ...}.
    void write(JsonWriter& json) const;

private:
    int observer_ = -1;
    std::deque<eng::EngineEvent> events_;
    size_t logged_ = 0;
};

}  // namespace runner
