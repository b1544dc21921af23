#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class Archive;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The pop-up for a multi-kill or a destroyed boss. Its Template sees to its removal.
class BonusInfo final : public SceneComponent
{
public:
    Ref<TextLabel> BonusText;
    Color NormalComboColor = Rgb(0xFFFFFF);
    Color HighComboColor = Rgb(0xFFEB04);
    int HighComboAlienCount = 4;

    void Serialize(Archive& archive);

    void ShowBonus(int alienCount, int bonus);
    void ShowBossBonus(int bonus);
};

} // namespace Ravelmor
