#pragma once

#include "framework/Components/GUI/Panel.h"
#include "platform/Core/Type.h"

#include <vector>

namespace Olvane::Platform
{
class Canvas;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// Base of a full page of the UI. Switching one on, here or through `Screens`, switches the others off.
class Screen : public Panel
{
public:
    virtual void SetActive(bool value);

protected:
    Screen() = default;

    void OnEnabled() override;
    void OnDisabled() override;

    // These two show and hide it, so an override calls them.
    void OnActivated() override;
    void OnDeactivated() override;

    // Heard only while the screen's object is active.
    virtual void OnAnyScreenActivated(Type /*screenType*/) {}
    virtual void OnScreensWillBeDeactivated(const std::vector<Type>& /*screenTypes*/) {}

private:
    void SetShown(bool shown);

    Ref<Canvas> _canvas;
};

} // namespace Olvane::Engine
