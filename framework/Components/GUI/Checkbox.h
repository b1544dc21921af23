#pragma once

#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Image;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// An on/off control made of two images, of which one is opaque at a time. Both take the enabled image's colour.
class Checkbox : public BehaviourAware
{
public:
    bool IsOn = true;
    Ref<Image> EnabledImage;
    Ref<Image> DisabledImage;

    void Toggle() { SetState(!IsOn); }
    void SetState(bool state);

    void Serialize(Archive& archive);

protected:
    void OnAwaken() override;
    void OnStarted() override;

private:
    void Redraw();

    Color _enabledColor{1, 1, 1, 1};
    Color _disabledColor{1, 1, 1, 0};
};

} // namespace Olvane::Engine
