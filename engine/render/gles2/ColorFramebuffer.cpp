/*
 * Makes framebuffers that draw into a texture, and reads framebuffers back. In ColorFramebuffer
 * the names and the size are set and zeroed together, so a size of 0 means there is no target;
 * create() stores the size only once the framebuffer is complete. Code here that binds another
 * framebuffer first asks GL which one is bound and puts it back.
 */
#include "engine/render/gles2/ColorFramebuffer.h"

#include "engine/render/gles2/GlTextureCache.h"

namespace eng {

ColorFramebuffer::~ColorFramebuffer() { destroy(); }

void ColorFramebuffer::destroy() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed so that a later destroy(), from create() or the destructor, deletes nothing twice.
    fbo_ = texture_ = 0;
    width_ = height_ = 0;
}

bool ColorFramebuffer::remake(std::string* error) {
    // The size is saved first, then the names are zeroed: the destroy() inside create() would
    // otherwise delete names that may belong to other objects in the new context.
    const int w = width_, h = height_;
    fbo_ = texture_ = 0;
    width_ = height_ = 0;
    return w > 0 && h > 0 && create(w, h, error);
}

bool ColorFramebuffer::create(int width, int height, std::string* error) {
    destroy();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // A limit reported as 0 is taken as unknown and not applied.
    if (width <= 0 || height <= 0 || (maxSize > 0 && (width > maxSize || height > maxSize))) {
        if (error) *error = "unsupported size " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    texture_ = makeGlTexture(width, height, nullptr);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // A new texture's pixels are undefined: a target read before it is
        // drawn into must come back transparent, not with stale memory.
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the scissor and the colour mask, so both are opened first. They and the
        // clear colour are not put back: callers set their own.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Rebound before the failure path, so that destroy() does not delete the framebuffer that is
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error) *error = "framebuffer incomplete (status " + std::to_string(status) + ")";
        destroy();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

FramebufferPixels readFramebufferPixels(GLuint framebuffer, int width, int height) {
    FramebufferPixels out;
    if (width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * 4 * static_cast<size_t>(height));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // RGBA rows are multiples of 4 bytes, so this alignment adds no padding and the rows fill the
    // buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return out;
}

Image readFramebuffer(GLuint framebuffer, int width, int height) {
    return uprightStraight(readFramebufferPixels(framebuffer, width, height));
}

FramebufferScope::FramebufferScope() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
}

FramebufferScope::~FramebufferScope() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace eng
