#pragma once

namespace Olvane::Engine::Serialization
{

/// Three floats and nothing else, for records that should not depend on the platform's vector type.
struct Vector3Simple
{
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3Simple&) const = default;
};

} // namespace Olvane::Engine::Serialization
