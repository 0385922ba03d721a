#pragma once

#include <GLES3/gl3.h>
#include <string>

namespace rollgrave::host {

/// A linked pair of shaders. Lives inside one GL context.
class GlProgram {
public:
    /// The sources come without their version line. Throws std::runtime_error with the driver's complaint.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

} // namespace rollgrave::host
