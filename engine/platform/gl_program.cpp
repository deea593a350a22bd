/*
 * Compiles a vertex and a fragment shader and links them into a program the caller must delete. A
 * GL context has to be current. Each failure path deletes the objects made so far before returning
 * 0.
 */
#include "engine/platform/gl_program.h"

#include <GL/glew.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
unsigned Compile(GLenum kind, const char* source, const char* what) {
    GLuint shader = glCreateShader(kind);
    // A null length array tells GL that the source ends at its null character.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string(what) + " shader does not compile: " + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

unsigned LinkGlProgram(const char* vertex, const char* fragment, const char* what) {
    // Both stages compile before either is checked, so one run logs the errors of both.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what), fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it once the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(std::string(what) + " shaders do not link: " + text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine
