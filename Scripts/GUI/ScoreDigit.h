#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class Animator;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// One place of the score panel: two labels that roll from the old digit to the new one.
class ScoreDigit final : public SceneComponent
{
public:
    /// Has the states "idle" and "swap".
    Ref<Olvane::Platform::Animator> Animator;
    Ref<TextLabel> OldDigitText;
    Ref<TextLabel> NewDigitText;
    int DigitValue = 0;

    void Show(int digit, bool animate);

    /// The event at the end of "swap".
    void OnUpdateAnimationEndEvent();
};

} // namespace Ravelmor
