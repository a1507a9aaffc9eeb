// The GL draw list. Quads are queued with their texture, shader and blend;
// consecutive quads that share all three become one batch. flush() uploads
// the queued vertices once and issues one indexed draw call per batch, so
// the number of draw calls is the number of state changes, not of quads.
#pragma once
#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

class ShaderProgram;

// Design units to clip space: clip = position * scale + offset.
struct ClipMapping {
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    // `design` stretched over the whole target, y up, origin bottom-left.
    static ClipMapping exactFit(Extent design);
};

class QuadBatcher : public DrawList {
public:
    // `white` is drawn for texture-less quads; `program` must outlive this.
    QuadBatcher(ShaderProgram& program, Texture* white);
    ~QuadBatcher() override;
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    void quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) override;

    // Draws everything queued into the bound framebuffer through `mapping`
    // and empties the queue. Sets every piece of GL state it relies on, so
    // other GL code may run between flushes.
    void flush(const ClipMapping& mapping);
    void discard() {
        batches_.clear();
        vertices_.clear();
    }
    bool empty() const { return batches_.empty(); }
    // After a context loss, in the new context (the program built again):
    // the buffers made anew, the lost ones forgotten, not deleted.
    void remake();

    // Draw calls and vertices sent since the last resetStats().
    const FrameStats& stats() const { return stats_; }
    void resetStats() { stats_ = FrameStats(); }

private:
    void makeBuffers();
    struct Batch {
        Ref<Texture> texture;  // held so a texture replaced mid-frame stays valid
        const ShaderProgram* program;
        BlendFunc blend;
        int first, count;  // in vertices
    };
    ShaderProgram& program_;
    Ref<Texture> white_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    GLint mapUniform_ = -1, samplerUniform_ = -1;
    FrameStats stats_;
};

}  // namespace eng
