/*
 * Takes a boss warning through opening, typing and closing, with animation events linking the
 * steps. ShowText stores the text and plays "open", whose event starts the typing; OnFrame then
 * reveals the text and plays "close", whose event switches the overlay off. A _remainingTime above
 * zero marks that typing and its looped sound are under way.
 */
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"

#include "Scripts/Base/Sounds.h"
#include "framework/Modules/Overlays.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Time.h"
#include "platform/Core/Utf8.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/TextLabel.h"

#include <algorithm>
#include <utility>

namespace Ravelmor
{

namespace
{
constexpr const char* TypingSound = "type";
}

void BossInfo::Serialize(Archive& archive)
{
    archive.Field("CharacterTime", CharacterTime);
}

void BossInfo::OnStarted()
{
    Overlay::OnStarted();
    Text->SetText("");
}

void BossInfo::OnDeactivated()
{
    Overlay::OnDeactivated();
    StopTyping();
}

void BossInfo::ShowText(std::string_view text)
{
    if (text.empty())
        return;
    StopTyping();
    _infoText = text;
    Text->SetText("");
    Animator->Play("open");
}

void BossInfo::StartTypingEvent()
{
    StopTyping();
    _remainingTime = TypingTime();
    Sounds::PlayLoop(TypingSound);
}

void BossInfo::OnFrame()
{
    if (_remainingTime <= 0)
        return;

    const float remaining = _remainingTime - Time::UnscaledFrameTime();
    // 20 characters at 0.1 seconds take 2 seconds; with 1.5 left the share is 0.25, so 5
    // characters show. The clamp gives the whole text on a last frame that overshoots.
    const float typedShare = std::clamp(1 - remaining / TypingTime(), 0.0F, 1.0F);
    const auto typedLength = static_cast<std::size_t>(static_cast<float>(Utf8::Length(_infoText)) * typedShare);
    Text->SetText(Utf8::FirstCharacters(_infoText, typedLength));

    if (remaining > 0)
    {
        _remainingTime = remaining;
        return;
    }
    Animator->Play("close");
    Sounds::PlayEffect("warningBoss");
    StopTyping();
}

void BossInfo::OnBossInfoClosedEvent()
{
    Overlays::Instance()->SetOverlayActive<BossInfo>(false);
}

float BossInfo::TypingTime() const
{
    return CharacterTime * static_cast<float>(Utf8::Length(_infoText));
}

void BossInfo::StopTyping()
{
    // The timer is zeroed in the same step, so a repeated call doesn't stop the sound again.
    if (std::exchange(_remainingTime, 0.0F) > 0)
        Sounds::Stop(TypingSound);
}

} // namespace Ravelmor
