#pragma once

#include "Scripts/Prelude.h"
#include "platform/UI/Controls/Button.h"

namespace Ravelmor
{

class ButtonSounds;

/// The game's button: it plays the `ButtonSounds` of its object when clicked, and reports being selected.
class Toggle final : public Button
{
public:
    using ToggleSelectedEvent = Event<>;

    ToggleSelectedEvent onSelected; // NOLINT(readability-identifier-naming)

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;

private:
    void OnAwaken() override;

    Ref<ButtonSounds> _buttonSounds;
};

} // namespace Ravelmor
