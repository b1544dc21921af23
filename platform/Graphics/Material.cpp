/*
 * Loads shader text into materials and keeps their parameters by name.
 */
#include "platform/Graphics/Material.h"

#include "platform/Core/Application.h"
#include "platform/Core/ResourceFailure.h"

#include <fstream>
#include <sstream>

namespace Olvane::Platform
{

Material& Material::FromShader(const std::string& shaderName)
{
    const auto file = Application::Current().Host().resourcePath / "Shaders" / (shaderName + ".frag");
    std::ostringstream source;
    // Inserting a buffer that yields no characters sets the stream's fail bit, so an empty file is
    // as fatal as a missing one.
    if (!(source << std::ifstream(file).rdbuf()))
        FailOnResource(file);
    return Create<Material>(shaderName, source.str());
}

float Material::Float(std::string_view parameter) const
{
    const auto found = _floats.find(parameter);
    return found == _floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view parameter, float value)
{
    _floats[std::string(parameter)] = value;
}

} // namespace Olvane::Platform
