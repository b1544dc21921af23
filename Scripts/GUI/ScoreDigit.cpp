/*
 * Shows one digit, either at once or by rolling from the old label to the new.
 */
#include "Scripts/GUI/ScoreDigit.h"

#include "platform/Animation/Animator.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void ScoreDigit::Show(int digit, bool animate)
{
    const std::string text = std::to_string(digit);
    // Going from 3 to 4 with animation, the old label keeps 3 until the end event copies 4 into
    // it.
    if (!animate)
        OldDigitText->SetText(text);
    DigitValue = digit;
    NewDigitText->SetText(text);
    Animator->Play(animate ? "swap" : "idle");
}

void ScoreDigit::OnUpdateAnimationEndEvent()
{
    OldDigitText->SetText(NewDigitText->Text());
}

} // namespace Ravelmor
