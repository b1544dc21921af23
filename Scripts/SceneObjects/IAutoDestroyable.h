#pragma once

#include "Scripts/Prelude.h"

namespace Ravelmor
{

/// A component that has a say in when an `AutoDestroy` removes its object.
class IAutoDestroyable
{
public:
    virtual ~IAutoDestroyable() = default;

    virtual bool ShouldBeAutoDestroyed() const = 0;

    /// Just before the object goes.
    virtual void OnAutoDestroy() {}
};

} // namespace Ravelmor
