#pragma once

#include "platform/Core/Math.h"

#include <string>

namespace Olvane::Platform
{

/// A fragment shader linked with the one vertex shader, which hands it `uv`, `color` and `flash`. It lives as long as
/// the GL context does.
class GlesProgram
{
public:
    /// The vertex attributes, by location.
    enum Attribute
    {
        Position,
        Uv,
        Tint,
        Flash
    };

    /// A shader that does not compile is fatal.
    GlesProgram(const std::string& name, const std::string& fragmentSource);

    void Use(Vector2 screenSize) const;

    /// Of the program in use. A parameter that the shader does not have is ignored.
    void SetFloat(const std::string& parameter, float value) const;

private:
    unsigned _program;
};

} // namespace Olvane::Platform
