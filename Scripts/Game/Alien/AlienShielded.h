#pragma once

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

/// An alien whose Template gives it a shield.
class AlienShielded : public Alien
{
};

/// An alien whose Template gives it the second kind of shield.
class AlienShielded2 : public AlienShielded
{
};

} // namespace Ravelmor
