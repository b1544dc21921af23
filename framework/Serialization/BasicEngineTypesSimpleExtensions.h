#pragma once

#include "framework/Prelude.h"
#include "framework/Serialization/Vector3Simple.h"
#include "platform/Core/Math.h"

/// Conversions between the platform's types and their plain records.
namespace Olvane::Engine::Serialization::BasicEngineTypesSimpleExtensions
{

inline Vector3 ToVector3(Vector3Simple vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vector3Simple ToVector3Simple(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

} // namespace Olvane::Engine::Serialization::BasicEngineTypesSimpleExtensions
