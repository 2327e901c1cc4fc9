/*
 * Builds an OpenGL program from a vertex and a fragment file of one name, and sets its uniforms.
 * The constructor puts each source together, compiles and attaches both stages and then links; the
 * first step that fails ends it with a ContentError that quotes one line of the driver's log. Use
 * has to come before Set, because glUniform calls write to whichever program is current.
 */
#include "desktop/gl/shader.h"

#include <fmt/core.h>

#include "engine/assets/asset.h"

namespace desktop {
namespace {

// Shaders and programs have separate log functions of the same signature, so the caller passes the
// fitting one. A log without a line break is returned whole, up to the 511 characters that fit.
std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    char log[512] = "";
    getLog(object, sizeof log, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, const engine::Assets& assets, const std::string& file,
            const std::string& defines) {
    const std::string text =
        "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n" + assets.ReadFile(file);
    const char* characters = text.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw engine::ContentError(fmt::format("{}: {}", file, FirstLineOfLog(shader, glGetShaderInfoLog)));
}

}  // namespace

Shader::Shader(const engine::Assets& assets, std::string_view name, const std::string& defines)
    : _program(glCreateProgram()) {
    const std::string path = fmt::format("shaders/{}", name);
    Attach(_program, GL_VERTEX_SHADER, assets, path + ".vert", defines);
    Attach(_program, GL_FRAGMENT_SHADER, assets, path + ".frag", defines);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw engine::ContentError(
            fmt::format("{}: {}", path, FirstLineOfLog(_program, glGetProgramInfoLog)));
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Set(const char* uniform, int value) const {
    // A name that the linked program does not have gives location -1, which OpenGL ignores without
    // an error.
    glUniform1i(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, const engine::Vec3& value) const {
    glUniform3fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const engine::Mat4& value) const {
    // glm stores matrices by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace desktop
