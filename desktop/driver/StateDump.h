// The game's state as one JSON object, for the headless driver's `dump`:
// time, scenes, globals, store, audio, events and the running scene's tree.
#pragma once
#include <string>

namespace eng {
class SceneNode;
class Renderer;
class TextureCache;
struct FrameStats;
}  // namespace eng

namespace runner {

class EventLog;
class JsonWriter;

// With a renderer, a "render" object: the last drawn frame's draw calls and
// vertices, the live textures, their bytes, and the last frame's uploads.
std::string dumpState(const EventLog& events, eng::Renderer* renderer = nullptr, int lastUploads = 0);

// Parts, for tests and other writers.
void writeGlobals(JsonWriter& json);
void writeStore(JsonWriter& json);
void writeAudio(JsonWriter& json);
void writeTree(JsonWriter& json, eng::SceneNode* node);
void writeRender(JsonWriter& json, const eng::FrameStats& drawn, const eng::TextureCache& textures, int uploads);

}  // namespace runner
