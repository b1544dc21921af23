#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Controls/Selectable.h"

namespace Olvane::Platform
{

/// A control that is clicked by a press and a release over it.
class Button : public Selectable
{
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Olvane::Platform
