/*
 * Compiles two shader bodies behind a prelude chosen for the kind of GL, then links them into one
 * program. Each failing step frees what it made and passes the GL log back through `error`. The
 * object takes over a new program only after a successful link, so a failed build leaves the
 * earlier one in place.
 */
#include "engine/render/gles2/ShaderProgram.h"

#include <vector>

namespace eng {
namespace {

// ES fragment shaders have no default float precision, so one must be declared before any float is
// used.
const char* const kEsPrelude =
    "#version 100\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n";
const char* const kDesktopPrelude = "#version 120\n";

// The reported length includes the terminating null, so 1 means an empty log.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return "no log";
    std::vector<char> log(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint compile(GLenum type, const char* prelude, const char* body, std::string* error) {
    GLuint shader = glCreateShader(type);
    // #version has to come first in the source; GL joins the two strings in this order.
    const char* parts[] = {prelude, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(const char* vertexBody, const char* fragmentBody, bool desktopGl, std::string* error) {
    const char* prelude = desktopGl ? kDesktopPrelude : kEsPrelude;
    GLuint vs = compile(GL_VERTEX_SHADER, prelude, vertexBody, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, prelude, fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at the next link, so binding them after glLinkProgram would be too
    // late.
    glBindAttribLocation(program, kPosition, "aPosition");
    glBindAttribLocation(program, kTexCoord, "aTexCoord");
    glBindAttribLocation(program, kColor, "aColor");
    glLinkProgram(program);
    // The program keeps the compiled stages; the shader objects can go now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

}  // namespace eng
