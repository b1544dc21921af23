#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Overlay.h"

namespace Ravelmor
{

/// The hand that shows a new player how to swipe.
class TutorialHand final : public Overlay
{
};

} // namespace Ravelmor
