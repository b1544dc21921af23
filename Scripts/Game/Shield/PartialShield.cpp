/*
 * Draws the shield's axis after the base initialisation, then centres it on its parent with
 * rotation 0 or 90.
 */
#include "Scripts/Game/Shield/PartialShield.h"

#include "platform/Core/Random.h"

namespace Ravelmor
{

void PartialShield::Initialize()
{
    Shield::Initialize();
    IsVertical = Random().Value() > 0.5F;
    SetShieldRotation();
}

void PartialShield::SetShieldRotation()
{
    Owner().SetLocalPosition(Vector3(0));
    Owner().SetRotation(IsVertical ? 0 : 90);
}

} // namespace Ravelmor
