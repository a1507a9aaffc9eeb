/*
 * Collects quads in drawing order and turns them into few GL draw calls. quads() appends to one
 * vertex array and either extends the last batch or opens a new one; flush() uploads that array
 * and walks the batches, changing program, texture or blend only where they differ from the batch
 * before. One fixed index buffer serves every draw, and long batches are split by moving the start
 * of the vertex attributes. Batches hold their textures until flush() or discard() empties the
 * queue.
 */
#include "engine/render/gles2/QuadBatcher.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gles2/ShaderProgram.h"

namespace eng {
namespace {

// 16-bit indices address 65536 vertices: the most quads one draw call takes.
constexpr int kMaxQuadsPerDraw = 65536 / 4;

// ES 2 has no base-vertex draw call, so the start is moved in the attribute offsets instead: with
// firstVertex = 65536, index 0 reads vertex 65536. The offsets refer to the buffer bound to
// GL_ARRAY_BUFFER, which must be the vertex buffer here. Colour bytes are normalised, 255 arriving
// as 1.0.
void setVertexLayout(int firstVertex) {
    const auto base = static_cast<uintptr_t>(firstVertex) * sizeof(Vertex);
    const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, r)));
}

}  // namespace

// For a design 800 wide the scale is 0.0025, so x = 0, 400 and 800 land on -1, 0 and 1. An extent
// that is not positive gets scale 1 rather than a division by zero.
ClipMapping ClipMapping::exactFit(Extent design) {
    ClipMapping m;
    m.scaleX = design.w > 0 ? 2.f / design.w : 1.f;
    m.scaleY = design.h > 0 ? 2.f / design.h : 1.f;
    m.offsetX = -1.f;
    m.offsetY = -1.f;
    return m;
}

QuadBatcher::QuadBatcher(ShaderProgram& program, Texture* white) : program_(program), white_(white) { makeBuffers(); }

void QuadBatcher::remake() {
    vertexBuffer_ = indexBuffer_ = 0;
    makeBuffers();
}

void QuadBatcher::makeBuffers() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Every quad is two triangles over the same four-vertex pattern.
    std::vector<GLushort> indices(static_cast<size_t>(kMaxQuadsPerDraw) * 6);
    // Quad 2 gives 8, 9, 10, 8, 10, 11. The last quad, 16383, ends at vertex 65535, the largest
    // value a GLushort holds.
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        const auto v = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[static_cast<size_t>(q) * 6];
        i[0] = v;
        i[1] = static_cast<GLushort>(v + 1);
        i[2] = static_cast<GLushort>(v + 2);
        i[3] = v;
        i[4] = static_cast<GLushort>(v + 2);
        i[5] = static_cast<GLushort>(v + 3);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Locations belong to one linked program, so they are fetched along with the buffers and
    // refreshed by remake().
    mapUniform_ = program_.uniform("uMap");
    samplerUniform_ = program_.uniform("uTexture");
}

QuadBatcher::~QuadBatcher() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatcher::quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) {
    // Only whole quads are queued: 10 vertices become 8, and 3 become none.
    count -= count % 4;
    if (count <= 0) return;
    // A texture without a GL name (size-only, or an empty image) draws solid.
    Texture* t = (texture && texture->handle() != 0) ? texture : white_.get();
    if (!batches_.empty()) {
        // Only the last batch may grow; joining an earlier one would draw these quads beneath
        // others queued in between.
        Batch& last = batches_.back();
        // Regions of one atlas page share the page's handle and so a batch.
        if (last.texture->handle() == t->handle() && last.program == &program_ && last.blend == blend) {
            last.count += count;
            vertices_.insert(vertices_.end(), v, v + count);
            return;
        }
    }
    // The batch starts at the current vertex count, so it has to be recorded before its vertices
    // are appended.
    batches_.push_back(Batch{Ref<Texture>(t), &program_, blend, static_cast<int>(vertices_.size()), count});
    vertices_.insert(vertices_.end(), v, v + count);
}

void QuadBatcher::flush(const ClipMapping& mapping) {
    if (batches_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glActiveTexture(GL_TEXTURE0);

    // Nothing is assumed bound at the start, so the first batch sets program, texture and blend.
    // The two flags are needed because the initial values could equal a real handle or blend.
    const ShaderProgram* boundProgram = nullptr;
    GLuint boundTexture = 0;
    bool textureSet = false;
    BlendFunc boundBlend;
    bool blendSet = false;
    for (const Batch& b : batches_) {
        if (b.program != boundProgram) {
            boundProgram = b.program;
            glUseProgram(boundProgram->id());
            glUniform4f(mapUniform_, mapping.scaleX, mapping.scaleY, mapping.offsetX, mapping.offsetY);
            glUniform1i(samplerUniform_, 0);
        }
        if (!textureSet || b.texture->handle() != boundTexture) {
            boundTexture = b.texture->handle();
            textureSet = true;
            glBindTexture(GL_TEXTURE_2D, boundTexture);
        }
        if (!blendSet || b.blend != boundBlend) {
            // Opaque pictures skip blending: no read of the target.
            if (b.blend.replaces()) {
                glDisable(GL_BLEND);
            } else {
                // Blending is switched on only when its state is unknown or the previous batch had
                // it off; between two blended batches just the factors change.
                if (!blendSet || boundBlend.replaces()) glEnable(GL_BLEND);
                glBlendFunc(b.blend.src, b.blend.dst);
            }
            boundBlend = b.blend;
            blendSet = true;
        }
        // A batch of 70000 vertices goes out as 65536 and then 4464, that is 98304 and 6696
        // indices. Counts are multiples of four, so no quad is cut in two.
        for (int first = b.first, left = b.count; left > 0;) {
            const int n = std::min(left, kMaxQuadsPerDraw * 4);
            setVertexLayout(first);
            glDrawElements(GL_TRIANGLES, n / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
            ++stats_.drawCalls;
            stats_.vertices += n;
            first += n;
            left -= n;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Also releases the batches' texture references, which had to last until the draw calls were
    // issued.
    batches_.clear();
    vertices_.clear();
}

}  // namespace eng
