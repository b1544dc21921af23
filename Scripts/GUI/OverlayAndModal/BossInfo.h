#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Overlay.h"

#include <string>

namespace Olvane::Platform
{
class Animator;
class Archive;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The warning that types itself out, in real time, when a boss arrives.
class BossInfo final : public Overlay
{
public:
    Ref<TextLabel> Text;

    /// Has the states "open" and "close".
    Ref<Olvane::Platform::Animator> Animator;

    /// Seconds per character.
    float CharacterTime = 0.1F;

    void Serialize(Archive& archive);

    /// An empty text changes nothing.
    void ShowText(std::string_view text);

    // The events of the "open" and "close" animations.
    void StartTypingEvent();
    void OnBossInfoClosedEvent();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    float TypingTime() const;
    void StopTyping();

    std::string _infoText;
    float _remainingTime = 0;
};

} // namespace Ravelmor
