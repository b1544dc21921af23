#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Controls/Control.h"

namespace Olvane::Platform
{

/// A control that is clicked by a press and a release over it.
class Button : public Control
{
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Olvane::Platform
