#pragma once

#include "framework/Components/GUI/Panel.h"
#include "platform/Core/Type.h"

#include <any>

namespace Olvane::Engine
{

/// Base of a dialog. Any number can be open, on top of whatever else is shown.
class Modal : public Panel
{
public:
    /// What came with the last change of state.
    const std::any& Data() const { return _data; }

    /// A call that changes nothing also drops its data.
    virtual void SetActive(bool value, const std::any& data = {});

protected:
    Modal() = default;

    void OnEnabled() override;
    void OnDisabled() override;

    // These two show and hide it, so an override calls them.
    void OnActivated() override;
    void OnDeactivated() override;

    /// Heard only while the modal's object is active.
    virtual void OnModalActivated(Type /*modalType*/) {}

private:
    void SetShown(bool shown);

    std::any _data;
};

} // namespace Olvane::Engine
