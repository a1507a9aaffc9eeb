// A framebuffer object with an RGBA8 texture as its only attachment: the
// offscreen targets and the headless platform's frame draw into one. No
// depth or stencil: nothing the 2D renderer draws needs them.
#pragma once
#include <GLES2/gl2.h>

#include <string>

#include "engine/render/Texture.h"

namespace eng {

class ColorFramebuffer {
public:
    ColorFramebuffer() = default;
    ~ColorFramebuffer();
    ColorFramebuffer(const ColorFramebuffer&) = delete;
    ColorFramebuffer& operator=(const ColorFramebuffer&) = delete;

    // Needs a current context; leaves the previous framebuffer bound. The
    // new target starts transparent.
    bool create(int width, int height, std::string* error);
    // After a context loss, in the new context: the same size made again
    // (transparent), the lost context's names forgotten, not deleted.
    bool remake(std::string* error);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void destroy();
    GLuint fbo_ = 0, texture_ = 0;
    int width_ = 0, height_ = 0;
};

// Reads `framebuffer` as GL keeps it (premultiplied, rows bottom first).
FramebufferPixels readFramebufferPixels(GLuint framebuffer, int width, int height);
// The same made an upright straight-alpha image.
Image readFramebuffer(GLuint framebuffer, int width, int height);

// The framebuffer and viewport bound now, put back when the scope ends.
class FramebufferScope {
public:
    FramebufferScope();
    ~FramebufferScope();
    FramebufferScope(const FramebufferScope&) = delete;
    FramebufferScope& operator=(const FramebufferScope&) = delete;

private:
    GLint framebuffer_ = 0;
    GLint viewport_[4] = {0, 0, 0, 0};
};

}  // namespace eng
