#pragma once

#include "platform/Animation/AnimatedProperty.h"

/// The properties that clips commonly drive. Those of the transform are relative to where the object rests, so that
/// one clip suits objects of any place and size.
namespace Olvane::Platform::Animated
{

/// Added to the local position.
AnimatedProperty<Vector2> Offset();

/// Degrees added to the local rotation.
AnimatedProperty<float> Rotation();

/// A factor on the local scale, for both axes or for each.
AnimatedProperty<float> Scale();
AnimatedProperty<Vector2> Stretch();

/// A child's own active flag. It changes at its keys, whatever their easing.
AnimatedProperty<bool> Active();

/// Of the object's first `Visual`: its image, label, line or particles.
AnimatedProperty<Color> Tint();
AnimatedProperty<float> Alpha();

/// Of the object's `CanvasGroup`.
AnimatedProperty<float> GroupAlpha();

/// Of the object's `Image`.
AnimatedProperty<float> Fill();
AnimatedProperty<float> Flash();

} // namespace Olvane::Platform::Animated
