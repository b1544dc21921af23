/*
 * Adds up the points of a run and shows them on the HUD. Kills and bosses both go through
 * `AddPoints`, the one place here that refreshes the panel; `Clear` and `Load` change the number
 * alone. `OnStarted` resets the score, so a saved one must be loaded after it.
 */
#include "Scripts/Game/Score.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "framework/Modules/Overlays.h"
#include "platform/Core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Ravelmor
{

namespace
{

constexpr int PointsPerAlien = 10;
constexpr int BossBonus = 1000;
constexpr int SmallestCombo = 3;
constexpr int LargestCombo = 6;

int ComboBonus(int kills)
{
    if (kills < SmallestCombo)
        return 0;
    // Three kills give 72, four give 121, and six or more give 251, the fraction being cut off.
    return static_cast<int>(std::pow(static_cast<float>(std::min(kills, LargestCombo)), 1.8F) * 10);
}

} // namespace

void Score::OnStarted()
{
    BehaviourAware::OnStarted();
    _gameScore = 0;
}

void Score::AddScore(std::span<const Ref<Alien>> aliens, BulletTypeEnum bulletType)
{
    const int kills = static_cast<int>(aliens.size());
    const int bonus = ComboBonus(kills);
    // The bonus counts for every bullet type, though only lasers show the pop-up. Three kills earn
    // 30 + 72 = 102.
    AddPoints(PointsPerAlien * kills + bonus);
    if (IsBulletTypeLaser(bulletType) && kills >= SmallestCombo)
        Panel().OnShowBonus(aliens, bonus);
}

void Score::AddBossScore(const Alien& /*alien*/)
{
    AddPoints(BossBonus);
    Panel().OnShowBossBonus(BossBonus);
}

void Score::Clear()
{
    _gameScore = 0;
    Save();
}

void Score::Save() const
{
    GamePrefs::Write(PrefsKeys::SavedScore, _gameScore);
}

void Score::Load()
{
    // A missing score reads as 0, and a negative one is raised to 0.
    _gameScore = std::max(GamePrefs::Read(PrefsKeys::SavedScore, 0), 0);
}

bool Score::IsBulletTypeLaser(BulletTypeEnum bulletType)
{
    return bulletType == BulletTypeEnum::Laser || bulletType == BulletTypeEnum::Laser2;
}

void Score::AddPoints(int points)
{
    _gameScore = SaturatingAdd(_gameScore, points);
    Panel().OnUpdateScore(_gameScore, /*forceUpdate=*/false, /*animate=*/true);
}

GameInfo& Score::Panel()
{
    // Looked up on first use and then kept.
    if (!_hud)
        _hud = Overlays::Instance()->GetOverlay<HUD>();
    return *_hud->GameInfo;
}

} // namespace Ravelmor
