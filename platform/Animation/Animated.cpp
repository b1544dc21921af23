/*
 * Pairs a getter and a setter of a scene object or component with a rule for combining a key with
 * the resting value. Each function builds a fresh description and touches no object; a pose later
 * finds the holder and calls the pair. Position, rotation and scale build on the rest value, while
 * the others replace it.
 */
#include "platform/Animation/Animated.h"

#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"

namespace Olvane::Platform::Animated
{

AnimatedProperty<Vector2> Offset()
{
    // Only x and y are read and animated. At rest (10, 5), a key of (0, 2) places the object at
    // (10, 7).
    return AnimatedProperty<Vector2>::Of<SceneObject>(
        [](const SceneObject& object) { return Vector2(object.LocalPosition()); },
        [](SceneObject& object, Vector2 position) { object.SetLocalPosition(position); }, Applied::Added);
}

AnimatedProperty<float> Rotation()
{
    // At rest 90, a key of 45 shows 135, and a key of 0 leaves the object as it was.
    return AnimatedProperty<float>::Of<SceneObject>(&SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                                                    Applied::Added);
}

AnimatedProperty<float> Scale()
{
    // A float is packed into all four places, so it multiplies both axes.
    return AnimatedProperty<float>(Stretch().Access());
}

AnimatedProperty<Vector2> Stretch()
{
    // The setter passes the present z along, because the two animated floats carry none. At rest
    // (2, 3), a key of (0.5, 1) gives (1, 3), and a key of 1 changes nothing.
    return AnimatedProperty<Vector2>::Of<SceneObject>(
        [](const SceneObject& object) { return Vector2(object.LocalScale()); },
        [](SceneObject& object, Vector2 scale) { object.SetLocalScale(Vector3(scale, object.LocalScale().z)); },
        Applied::Multiplied);
}

AnimatedProperty<bool> Active()
{
    return AnimatedProperty<bool>::Of<SceneObject>(&SceneObject::IsActive, &SceneObject::SetActive);
}

AnimatedProperty<Color> Tint()
{
    return AnimatedProperty<Color>::Of<Visual>(&Visual::Color, &Visual::SetColor);
}

AnimatedProperty<float> Alpha()
{
    // This reads one part of the colour that `Tint` reads whole, so a clip may have tracks for
    // both.
    return AnimatedProperty<float>::Of<Visual>([](const Visual& visual) { return visual.Color().a; },
                                               &Visual::SetAlpha);
}

AnimatedProperty<float> GroupAlpha()
{
    return AnimatedProperty<float>::Of<CanvasGroup>(&CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

AnimatedProperty<float> Fill()
{
    return AnimatedProperty<float>::Of<Image>(&Image::FillAmount, &Image::SetFillAmount);
}

AnimatedProperty<float> Flash()
{
    return AnimatedProperty<float>::Of<Image>(&Image::Flash, &Image::SetFlash);
}

} // namespace Olvane::Platform::Animated
