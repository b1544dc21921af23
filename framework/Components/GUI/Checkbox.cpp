#include "framework/Components/GUI/Checkbox.h"

#include "platform/Storage/Archive.h"
#include "platform/UI/Image.h"

namespace Olvane::Engine
{

void Checkbox::SetState(bool state)
{
    IsOn = state;

    // Before the creation hook the colours are not known, and drawing would paint over the authored one.
    if (IsAwaken())
        Redraw();
}

void Checkbox::Serialize(Archive& archive)
{
    archive.Field("IsOn", IsOn);
}

void Checkbox::OnAwaken()
{
    BehaviourAware::OnAwaken();
    if (!EnabledImage)
        throw ArgumentNullException("EnabledImage");
    if (!DisabledImage)
        throw ArgumentNullException("DisabledImage");

    const Vector3 tint = EnabledImage->Color();
    _enabledColor = {tint, 1};
    _disabledColor = {tint, 0};
}

void Checkbox::OnStarted()
{
    BehaviourAware::OnStarted();
    Redraw();
}

void Checkbox::Redraw()
{
    EnabledImage->SetColor(IsOn ? _enabledColor : _disabledColor);
    DisabledImage->SetColor(IsOn ? _disabledColor : _enabledColor);
}

} // namespace Olvane::Engine
