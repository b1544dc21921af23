#pragma once

#include "Scripts/Game/Overrides/Overrides.h"
#include "tests/driver/GameTest.h"

namespace Ravelmor
{

/// The real level with an empty sky, and weapons whose damage is known.
class CombatTest : public GameTest
{
protected:
    // What one shot takes off a target whose damage factor is 1.
    static constexpr float LaserDamage = 1;
    static constexpr float ChargedDamage = 4;
    static constexpr float WaveDamage = 8;

    void SetUp() override;

    static DifficultySettingsOverrides& DifficultyTuning();

    template <class Record = AlienOverrides>
    static Record& Tuning(AlienTypeEnum type)
    {
        return dynamic_cast<Record&>(*CurrentGame().Overrides->GetAlienOverrides(KeyOf(type)));
    }

    static std::string KeyOf(AlienTypeEnum type);
    static std::string StateOf(const Alien& alien);

    /// Takes a particular instance out of the pool again, and runs the frame that activates it.
    void Respawn(Alien& alien, Vector2 position);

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
