#pragma once

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

/// An alien whose Template makes it an easy target.
class AlienSittingDuck : public Alien
{
};

} // namespace Ravelmor
