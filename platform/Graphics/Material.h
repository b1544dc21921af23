#pragma once

#include "platform/Scene/Asset.h"

#include <map>
#include <string_view>

namespace Olvane::Platform
{

/// A fragment shader from Resources/Shaders with values for its parameters. The shader reads the picture that it works
/// on from `uniform sampler2D _Image` at `varying vec2 uv`, and may ask for `uniform vec2 _ScreenSize`.
class Material final : public Asset
{
public:
    using Floats = std::map<std::string, float, std::less<>>;

    explicit Material(std::string shaderSource) : _shaderSource(std::move(shaderSource)) {}

    /// A new material named after its shader: "Custom/WaveExplo" is Shaders/Custom/WaveExplo.frag. A missing shader
    /// is fatal.
    static Material& FromShader(const std::string& shaderName);

    const std::string& ShaderSource() const { return _shaderSource; }

    /// 0 for a parameter that was never set.
    float Float(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    const Floats& AllFloats() const { return _floats; }

private:
    std::string _shaderSource;
    Floats _floats;
};

} // namespace Olvane::Platform
