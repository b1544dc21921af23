#pragma once

#include "Scripts/Prelude.h"
#include "platform/Graphics/Gradient.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class Archive;
class Image;
class LayoutRect;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The bar of a damageable object. Its full length follows the object's maximum health, its colour what is left.
class HealthBar final : public SceneComponent
{
public:
    Ref<Olvane::Platform::Image> Image;
    Ref<LayoutRect> BarRect;
    Gradient ColorGradient;

    /// Units of width per point of health.
    float HealthBarWidthMultiplier = 2;
    float Height = 6;

    void Serialize(Archive& archive);

    void SetStartValue(float maxHealth);
    void SetValue(float fraction);

private:
    Ref<LayoutRect> _rect;
    float _initialHealth = 0;
};

} // namespace Ravelmor
