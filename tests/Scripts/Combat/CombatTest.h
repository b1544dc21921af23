#pragma once

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "tests/support/GameTest.h"

namespace Ravelmor
{

/// The real level with an empty sky. Tests set the numbers that they rely on through the overrides, or read them from
/// the running objects, so that tuning the game does not break them.
class CombatTest : public GameTest
{
protected:
    /// In plain view, and far from the planet and from every button.
    static constexpr Vector2 Sky{360, 800};

    // What one shot takes off a target whose damage factor is 1.
    static constexpr float LaserDamage = 1;
    static constexpr float ChargedDamage = 4;
    static constexpr float WaveDamage = 8;

    void SetUp() override;

    static Planet& Homeworld();
    static WeaponsCollection& Roster();
    static DifficultySettings& Difficulty();
    static DifficultySettingsOverrides& DifficultyTuning();

    template <class Record = AlienOverrides>
    static Record& Tuning(AlienTypeEnum type)
    {
        return dynamic_cast<Record&>(*CurrentGame().Overrides->GetAlienOverrides(KeyOf(type)));
    }

    static std::string KeyOf(AlienTypeEnum type);
    static Vector2 PositionOf(const SceneComponent& component);
    static std::string StateOf(const Alien& alien);
    static bool IsSounding(std::string_view clipName);

    /// Takes a particular instance out of the pool again, and runs the frame that activates it.
    void Respawn(Alien& alien, Vector2 position);

    void Equip(WeaponTypeEnum type);

    /// A short swipe through the point, and the frame in which its shot lands.
    void Shoot(Vector2 through, Vector2 direction = {1, 0});

    /// The same with the charging laser, after holding the touch until its meter is full.
    void ShootCharged(Vector2 through, Vector2 direction = {1, 0});

    /// Taps the weapon's button in the HUD.
    void TapButtonOf(const Weapon& weapon);

    /// Equips a wave weapon, fills its meter and taps its button.
    void FireWave(Weapon& weapon);

    void RunUntilNoBulletIsLeft();
    void RunUntilGone(const Alien& alien);

    /// Every alien placed since the test began, or since the test last cleared this.
    std::vector<Ref<Alien>> spawned;
};

} // namespace Ravelmor
