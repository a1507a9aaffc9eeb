// The game's state as one JSON object, for the headless driver's `dump`:
// time, scenes, globals, store, audio, events and the running scene's tree.
#pragma once
#include <string>

namespace eng {
class SceneNode;
}

namespace runner {

class EventLog;
class JsonWriter;

std::string dumpState(const EventLog& events);

// Parts, for tests and other writers.
void writeGlobals(JsonWriter& json);
void writeStore(JsonWriter& json);
void writeAudio(JsonWriter& json);
void writeTree(JsonWriter& json, eng::SceneNode* node);

}  // namespace runner
