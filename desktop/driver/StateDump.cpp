/*
 * Builds one JSON text from the live engine state, reached through global accessors, plus the
 * event log and renderer handed in. dumpState opens the outer object and writes a key just before
 * it calls a part writer, so each part writes one complete value and relies on its caller to have
 * made room for it. The parts append to one shared JsonWriter, so the order of calls is the order
 * of the output, and each begin needs its matching end before control returns.
 */
#include "desktop/driver/StateDump.h"

#include "desktop/driver/EventLog.h"
#include "desktop/driver/JsonWriter.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/particles/EmitterNode.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/app/Globals.h"

namespace runner {
namespace {

// Writes its own key along with the two-element array, so it must be called inside an open object
// with no key pending, unlike the part writers below.
void writePair(JsonWriter& json, const char* name, float a, float b) {
    json.key(name);
    json.beginArray(true);
    json.value(a);
    json.value(b);
    json.endArray();
}

// A null node gives an empty string, so dumpState can name the running stage without checking
// first whether there is one.
std::string classOf(const eng::SceneNode* node) { return node ? node->className() : std::string(); }

}  // namespace

void writeGlobals(JsonWriter& json) {
    json.beginObject();
    json.member("whichLevel", whichLevel);
    json.member("Music", Music);
    json.member("isPhone", isPhone);
    json.member("phoneScale", phoneScale);
    json.member("phonePosChange", phonePosChange);
    json.member("keyBackPopupAction", keyBackPopupAction);
    // The table's names go into the same object as the fixed members above, so a name has to
    // differ from those for the keys to stay unique.
    for (const LookStateEntry& e : lookStateTable()) {
        json.key(e.name);
        // The shape follows the count: one value is written bare, as in "name": 5, while three
        // become "name": [5, 6, 7]. Whoever reads the dump has to accept both.
        if (e.count == 1) {
            json.value(e.values[0]);
            continue;
        }
        json.beginArray(true);
        for (int i = 0; i < e.count; ++i) json.value(e.values[i]);
        json.endArray();
    }
    json.endObject();
}

void writeStore(JsonWriter& json) {
    eng::KeyStore& store = eng::keyStore();
    json.beginObject();
    // The type tag picks the getter. An entry with another tag falls through to the last branch
    // and is written from its value field directly.
    for (const eng::KeyStore::Entry& e : store.entries()) {
        json.key(e.key);
        // Read back through the typed getters: a float comes out exact.
        if (e.type == "bool")
            json.value(store.getBool(e.key));
        else if (e.type == "int")
            json.value(store.getInt(e.key));
        else if (e.type == "float")
            json.value(store.getFloat(e.key));
        else
            json.value(e.value);
    }
    json.endObject();
}

void writeAudio(JsonWriter& json) {
    // musicPlaying() is false while the music is paused, so a paused track shows playing false and
    // paused true. A track that could not start keeps its name in musicFile with both flags false.
    const eng::Audio& a = eng::conductor().audio();
    json.beginObject();
    json.member("musicFile", a.musicFile());
    json.member("playing", a.musicPlaying());
    json.member("paused", a.musicPaused());
    json.member("musicVolume", a.musicVolume());
    json.member("effectsVolume", a.effectsVolume());
    json.member("effectsPaused", a.effectsPaused());
    json.endObject();
}

// Recurses depth first, nesting each child's whole object inside its parent's "children" array, so
// the call depth equals the depth of the tree.
void writeTree(JsonWriter& json, eng::SceneNode* node) {
    // The caller has already written a key or opened an array, so a missing node must still
    // produce a value.
    if (!node) {
        json.null();
        return;
    }
    json.beginObject();
    json.member("type", node->typeName());
    const std::string cls = node->className();
    if (!cls.empty()) json.member("class", cls);
    // These casts are separate tests rather than an else chain: a node gets the extra members of
    // whichever types it matches, and a plain node gets none.
    if (const auto* sprite = dynamic_cast<const eng::ImageNode*>(node)) json.member("image", sprite->image());
    if (const auto* label = dynamic_cast<const eng::TextNode*>(node)) json.member("text", label->text());
    if (const auto* emitter = dynamic_cast<const eng::EmitterNode*>(node)) {
        json.member("plist", emitter->plist());
        json.member("active", emitter->active());
    }
    json.member("x", node->position().x);
    json.member("y", node->position().y);
    writePair(json, "anchor", node->anchor().x, node->anchor().y);
    json.member("scaleX", node->scaleX());
    json.member("scaleY", node->scaleY());
    json.member("rotation", node->rotation());
    json.member("opacity", static_cast<int>(node->opacity()));
    json.member("visible", node->visible());
    json.member("tag", node->tag());
    json.member("z", node->localZ());
    writePair(json, "size", node->contentSize().w, node->contentSize().h);
    const eng::Rgb c = node->color();
    json.key("color");
    json.beginArray(true);
    // The cast turns a channel into a plain int, so that 65 goes out as a number and cannot be
    // taken for the character 'A'.
    for (uint8_t v : {c.r, c.g, c.b}) json.value(static_cast<int>(v));
    json.endArray();
    json.member("actions", node->runningTweens());
    // Unlike x, y and size above, which are the node's own values, this is its world box,
    // flattened as origin x, origin y, width, height.
    const eng::Rect box = node->worldBox();
    json.key("box");
    json.beginArray(true);
    for (float v : {box.origin.x, box.origin.y, box.size.w, box.size.h}) json.value(v);
    json.endArray();
    json.key("children");
    json.beginArray();
    for (const eng::Ref<eng::SceneNode>& child : node->children()) writeTree(json, child.get());
    json.endArray();
    json.endObject();
}

void writeRender(JsonWriter& json, const eng::FrameStats& drawn, const eng::TextureCache& textures, int uploads) {
    json.beginObject();
    json.member("drawCalls", drawn.drawCalls);
    json.member("vertices", drawn.vertices);
    json.member("textures", textures.liveCount());
    json.member("textureBytes", static_cast<int64_t>(textures.liveBytes()));
    json.member("uploads", uploads);
    // What the bytes are spent on, largest first.
    json.key("live");
    json.beginArray();
    // Pairs in an array keep the list's order, which object keys would not promise to a reader,
    // and let two textures share a name.
    for (const auto& [name, bytes] : textures.liveList()) {
        json.beginArray(true);
        json.value(name);
        json.value(bytes);
        json.endArray();
    }
    json.endArray();
    json.endObject();
}

std::string dumpState(const EventLog& events, eng::Renderer* renderer, int lastUploads) {
    eng::Conductor& c = eng::conductor();
    JsonWriter json;
    json.beginObject();
    json.member("time", c.time());
    json.member("frames", static_cast<uint64_t>(c.frameCount()));
    const eng::Extent window = c.viewport().windowSize(), design = c.viewport().designSize();
    writePair(json, "window", window.w, window.h);
    writePair(json, "design", design.w, design.h);
    // During a fade neither stage is the one being played.
    json.member("scene", c.inTransition() ? std::string("Transition") : classOf(c.runningStage()));
    json.key("stack");
    json.beginArray(true);
    for (const eng::Ref<eng::Stage>& s : c.stack()) json.value(classOf(s.get()));
    json.endArray();
    json.key("globals");
    writeGlobals(json);
    json.key("store");
    writeStore(json);
    json.key("audio");
    writeAudio(json);
    json.key("events");
    events.write(json);
    // Without a renderer the "render" key is left out altogether rather than written as null.
    if (renderer) {
        json.key("render");
        writeRender(json, renderer->lastFrame(), renderer->textures(), lastUploads);
    }
    json.key("tree");
    // This is the running stage's tree even during a transition, when "scene" above reads
    // "Transition" instead of that stage's class. With no running stage it is null.
    writeTree(json, c.runningStage());
    json.endObject();
    return json.text();
}

}  // namespace runner
