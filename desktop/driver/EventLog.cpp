#include "desktop/driver/EventLog.h"

#include "desktop/driver/JsonWriter.h"

namespace runner {
namespace {

using Kind = eng::EngineEvent::Kind;

// How each kind is written: its type and the names of its two texts
// (nullptr: not written).
struct EventShape {
    Kind kind;
    const char* type;
    const char* a;
    const char* b;
};

constexpr EventShape kShapes[] = {
    {Kind::Sound, "sound", "file", nullptr},
    {Kind::Music, "music", "file", nullptr},
    {Kind::MessageBox, "messageBox", "title", "text"},
    {Kind::Scene, "scene", "op", "to"},
    {Kind::Host, "host", "method", "arg"},
    {Kind::Saved, "saved", "what", "path"},
};

}  // namespace

EventLog::EventLog() {
    observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) {
        events_.push_back(e);
        ++logged_;
        if (events_.size() > kKeptEvents) events_.pop_front();
    });
}

EventLog::~EventLog() { eng::Events::removeObserver(observer_); }

void EventLog::write(JsonWriter& json) const {
    json.beginArray();
    for (const eng::EngineEvent& e : events_) {
        json.beginObject(true);
        json.member("t", e.time);
        for (const EventShape& shape : kShapes) {
            if (shape.kind != e.kind) continue;
            json.member("type", shape.type);
            json.member(shape.a, e.a);
            if (e.kind == Kind::Music) json.member("loop", e.flag);
            // What the audio device was given, not the volume asked for.
            if (e.kind == Kind::Sound && e.volume >= 0) json.member("volume", e.volume);
            // A host call has an argument only when one was passed.
            if (shape.b && (e.kind != Kind::Host || e.flag)) json.member(shape.b, e.b);
        }
        json.endObject();
    }
    json.endArray();
}

}  // namespace runner
