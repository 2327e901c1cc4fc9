#pragma once

#include <string>

#include <GLES3/gl3.h>

#include "engine/math/math.h"

namespace engine {
class Assets;
}

namespace desktop {

/// A linked pair of shaders, shaders/NAME.vert and shaders/NAME.frag. Throws `ContentError` when they are
/// missing or do not compile.
class Shader {
public:
    Shader(const engine::Assets& assets, std::string_view name, const std::string& defines = "");
    Shader(const Shader&) = delete;
    ~Shader();

    void Use() const;

    /// These act on the shader in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const engine::Vec3& value) const;
    void Set(const char* uniform, const engine::Mat4& value) const;

private:
    GLuint _program = 0;
};

}  // namespace desktop
