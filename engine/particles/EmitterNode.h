// A particle system loaded from a particle editor's property list (gravity
// or radius emitter). Particles are emitted at the node's position and then
// live in the stage's space (they stay where they were born while the node
// moves). A missing or malformed file gives one log line and an inert
// emitter. All randomness comes from randomSource().
//
// The node's scale, mirroring and rotation apply to each particle's offset
// from the point where it was born and to its quad, as they would to a
// child. Particles are drawn one textured quad each, straight-alpha vertex
// colours times the node's opacity and tint; the file's blend factors go
// through drawBlend() (EmitterConfig.h): SRC_ALPHA as the source factor is
// drawn as ONE, since the renderer premultiplies.
#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneNode.h"

namespace eng {

struct EmitterConfig;  // parsed property list, engine/particles/EmitterConfig.h
class TextureCache;

class EmitterNode : public SceneNode {
public:
    // The particle image comes from `textures`.
    EmitterNode(const std::string& plistFile, TextureCache& textures);
    ~EmitterNode() override;

    const std::string& plist() const { return plist_; }
    bool loaded() const;        // false: the file was missing or malformed
    bool active() const;        // emitting
    int particleCount() const;  // alive now

    void setDuration(float seconds);  // -1: for ever
    void setStartColor(Rgba c);
    void setStartColorVariance(Rgba c);
    void setEndColor(Rgba c);
    void setEndColorVariance(Rgba c);
    void setTotalParticles(int n);
    void setAutoRemoveOnFinish(bool on);  // removes itself when done and empty
    const EmitterConfig& config() const;

    void stopSystem();   // no new particles; alive ones finish
    void resetSystem();  // clears particles and starts emitting again

    void onEnter() override;  // starts the per-frame update
    void update(float dt) override;
    bool updateMoves() const override;  // particles alive or still to come
    const char* typeName() const override { return "particles"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string plist_;
};

}  // namespace eng
