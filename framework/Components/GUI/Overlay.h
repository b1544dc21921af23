#pragma once

#include "framework/Components/GUI/Panel.h"
#include "platform/Core/Type.h"

namespace Olvane::Engine
{

/// Base of a layer over the game, such as a HUD. Any number can be on.
class Overlay : public Panel
{
public:
    virtual void SetActive(bool value);

protected:
    Overlay() = default;

    void OnEnabled() override;
    void OnDisabled() override;

    // These two show and hide it, so an override calls them.
    void OnActivated() override;
    void OnDeactivated() override;

    /// Heard only while the overlay's object is active.
    virtual void OnOverlayActivated(Type /*overlayType*/) {}

private:
    void SetShown(bool shown);
};

} // namespace Olvane::Engine
