/*
 * Compiles two shader sources and links them into a program. A shader that fails to compile is not
 * noticed until the link fails, and the exception then carries both compile logs and the link log.
 */
#include "host/render/GlProgram.h"

#include <array>
#include <stdexcept>

namespace rollgrave::host {
namespace {

using InfoLog = std::array<char, 1024>;

/// Gives the compiler's remarks.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    // The version directive has to come before all other text, so it goes ahead of the source.
    const std::array<const char*, 2> texts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : id_(glCreateProgram()) {
    std::string remarks = attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    remarks += attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        // No destructor runs when a constructor throws, so the program is deleted here.
        glDeleteProgram(id_);
        throw std::runtime_error("cannot build the shaders: " + remarks + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

} // namespace rollgrave::host
