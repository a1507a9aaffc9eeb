// A linked GLSL program built from bodies without a version line: the
// prelude is "#version 100" with a float precision on GL ES, "#version 120"
// (no precision statements) on desktop GL 2.1. Attributes are bound to
// fixed locations before linking so vertex layouts can be set up once.
#pragma once
#include <GLES2/gl2.h>

#include <string>

namespace eng {

class ShaderProgram {
public:
    static constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;

    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Attribute names: aPosition, aTexCoord, aColor.
    bool build(const char* vertexBody, const char* fragmentBody, bool desktopGl, std::string* error);
    GLuint id() const { return program_; }
    // The context that held the program is gone: forget its name (another
    // object of the new context may carry it) without deleting it.
    void abandon() { program_ = 0; }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace eng
