/*
 * Fills the pop-up's label with a text and a colour that depend on what was destroyed.
 */
#include "Scripts/GUI/BonusInfo.h"

#include "framework/Texts.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

namespace Ravelmor
{

void BonusInfo::Serialize(Archive& archive)
{
    archive.Field("NormalComboColor", NormalComboColor);
    archive.Field("HighComboColor", HighComboColor);
    archive.Field("HighComboAlienCount", HighComboAlienCount);
}

void BonusInfo::ShowBonus(int alienCount, int bonus)
{
    // The threshold itself counts as high: with the default of 4, three aliens get the normal
    // colour and four the high one.
    BonusText->SetColor(alienCount < HighComboAlienCount ? NormalComboColor : HighComboColor);
    BonusText->SetText(fmt::format("{} x{}\n+{}", Texts::Tags::Aliens, alienCount, bonus));
}

void BonusInfo::ShowBossBonus(int bonus)
{
    // A boss gets the high colour whatever HighComboAlienCount says.
    BonusText->SetColor(HighComboColor);
    BonusText->SetText(fmt::format("{}\n{} {}", Texts::GameInfo::BossShipDestroyed, bonus, Texts::Tags::Points));
}

} // namespace Ravelmor
