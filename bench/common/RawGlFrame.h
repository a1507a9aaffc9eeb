// The tightest raw-GL drawing of quads the engine produced: clip-space
// positions and premultiplied colours computed up front, one prebuilt
// vertex and index buffer, one draw call per run of quads that share a
// texture and a blend. The benchmarks set it beside the engine's frame.
#pragma once
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gles2/ShaderProgram.h"

namespace bench {

// Quads pass through three stages here. addQuad() converts each one on the CPU and groups
// neighbours into runs, upload() copies the vertices and a shared index pattern into GL buffers
// and builds the program, and draw() replays the runs in the order they were added. The calls must
// come in that order, with upload() made once, because quads added later would have runs but no
// vertices in the buffer. A current GL context is needed from upload() on, and again on
// destruction once the buffers exist.
class RawGlFrame {
public:
    RawGlFrame(float width, float height) : width_(width), height_(height) {}
    ~RawGlFrame() {
        // The names stay zero until upload(), so an object that never uploaded deletes no buffers.
        if (buffers_[0]) glDeleteBuffers(2, buffers_);
    }
    // A copy would hold the same buffer names and delete them a second time.
    RawGlFrame(const RawGlFrame&) = delete;
    RawGlFrame& operator=(const RawGlFrame&) = delete;

    // One quad (four vertices in design units) of the captured frame.
    void addQuad(GLuint texture, eng::BlendFunc blend, const eng::Vertex* v) {
        // Only the last run is compared, which keeps the painting order: textures A, A, B, A give
        // three runs, not two.
        if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend) {
            runs_.push_back(Run{texture, blend, static_cast<int>(vertices_.size() / 4), 0});
        }
        ++runs_.back().quads;
        for (int k = 0; k < 4; ++k) {
            eng::Vertex q = v[k];
            // Maps 0..width to -1..1: at width 768, x = 384 becomes 0. The y axis is scaled alike,
            // without a flip.
            q.x = q.x * 2.f / width_ - 1.f;
            q.y = q.y * 2.f / height_ - 1.f;
            // Integer division rounds down: red 200 at alpha 128 becomes 25600 / 255 = 100. Alpha
            // itself stays as it was.
            q.r = static_cast<uint8_t>(q.r * q.a / 255);
            q.g = static_cast<uint8_t>(q.g * q.a / 255);
            q.b = static_cast<uint8_t>(q.b * q.a / 255);
            vertices_.push_back(q);
        }
    }

    // Fills the buffers and builds the program, once every quad is in.
    bool upload(std::string* error) {
        std::vector<GLushort> indices;
        for (size_t q = 0; q < vertices_.size() / 4; ++q) {
            const auto b = static_cast<GLushort>(q * 4);
            // Two triangles share the diagonal 0-2. Indices are 16 bits wide, so a single run can
            // address at most 16384 quads.
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(b + k));
        }
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(eng::Vertex)), vertices_.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
        return program_.build(kVertex, kFragment, false, error);
    }

    // One frame into `framebuffer`, finished.
    void draw(GLuint framebuffer, int width, int height) const {
        const GLsizei stride = sizeof(eng::Vertex);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_.id());
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        for (const Run& run : runs_) {
            // Moving the attribute pointers makes index 0 the run's first vertex, so each run
            // reads the index buffer from its start. A run with firstQuad 3 begins 12 vertices in.
            const auto base = static_cast<uintptr_t>(run.firstQuad) * 4 * stride;
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base));
            // The offsets 8 and 16 rely on eng::Vertex holding two position floats, two texture
            // floats, then four colour bytes.
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 8));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(base + 16));
            if (run.blend.replaces()) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                glBlendFunc(run.blend.src, run.blend.dst);
            }
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_SHORT, nullptr);
        }
        // Waits for GL to complete the frame, so a caller's wall-clock timing includes the
        // rasterising.
        glFinish();
    }

    size_t drawCalls() const { return runs_.size(); }

private:
    struct Run {
        GLuint texture;
        eng::BlendFunc blend;
        int firstQuad, quads;
    };
    static constexpr const char* kVertex = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
varying vec2 vUv;
varying vec4 vTint;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); vUv = aTexCoord; vTint = aColor; }
)";
    static constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vTint;
void main() { gl_FragColor = vTint * texture2D(uTexture, vUv); }
)";

    float width_, height_;
    std::vector<Run> runs_;
    std::vector<eng::Vertex> vertices_;
    GLuint buffers_[2] = {0, 0};
    eng::ShaderProgram program_;
};

}  // namespace bench
