#include "platform/UI/Controls/Button.h"

namespace Olvane::Platform
{

void Button::OnPointerClick(PointerEvent&)
{
    if (AcceptsInput())
        Clicked.Raise();
}

} // namespace Olvane::Platform
