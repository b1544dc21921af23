#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Math.h"

/// Operations on vectors, and a drawing aid.
namespace Olvane::Engine::EngineHelpers
{

/// The product component by component; not the dot product.
Vector3 ScalarProduct(Vector3 a, Vector3 b);

/// Where `min` is above `max`, the result is `max`.
Vector3 Clamp(Vector3 source, Vector3 min, Vector3 max);
/// Each pair is (lower, upper). Where a pair is inverted, a value below the lower bound still gives the lower bound.
Vector3 Clamp(Vector3 source, Vector2 minMaxX, Vector2 minMaxY, Vector2 minMaxZ);

/// Draws debug lines: a green square with its diagonals, as large as the normal is long, and the normal in red.
void DrawGizmoPlane(Vector3 position, Vector3 normal);

} // namespace Olvane::Engine::EngineHelpers
