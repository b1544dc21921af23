/*
 * Sizes and colours a health bar from the maximum health and the fraction left.
 */
#include "Scripts/GUI/HealthBar.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

void HealthBar::Serialize(Archive& archive)
{
    archive.Field("HealthBarWidthMultiplier", HealthBarWidthMultiplier);
    archive.Field("Height", Height);
}

void HealthBar::SetStartValue(float maxHealth)
{
    if (!_rect)
        _rect = Owner().Get<LayoutRect>();
    // Must be set before SetValue, which scales by it; until then the bar has no width.
    _initialHealth = maxHealth;
    _rect->SetSizeDelta({HealthBarWidthMultiplier * maxHealth, Height / 3});
    SetValue(1);
}

void HealthBar::SetValue(float fraction)
{
    // With multiplier 2 and maximum health 50, a fraction of 0.25 gives a width of 25 out of 100.
    BarRect->SetSizeDelta({HealthBarWidthMultiplier * _initialHealth * fraction, Height});
    Image->SetColor(ColorGradient.ColorAt(fraction));
}

} // namespace Ravelmor
