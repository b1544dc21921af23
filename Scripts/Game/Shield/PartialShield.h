#pragma once

#include "Scripts/Game/Shield/Shield.h"

namespace Ravelmor
{

/// A shield that leaves its alien open along one axis, which is drawn anew for every life.
class PartialShield : public Shield
{
public:
    bool IsVertical = false;

protected:
    void Initialize() override;
    virtual void SetShieldRotation();
};

} // namespace Ravelmor
