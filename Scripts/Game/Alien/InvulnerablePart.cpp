/*
 * Looks up the alien above this part once, on awakening, and keeps it.
 */
#include "Scripts/Game/Alien/InvulnerablePart.h"

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

void InvulnerablePart::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _alien = Owner().FindInParents<Ravelmor::Alien>();
}

} // namespace Ravelmor
