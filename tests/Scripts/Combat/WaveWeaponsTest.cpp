/*
 * Tests the weapons that work on many aliens at once: two waves fired from charged buttons, which
 * cross the view over many frames, and the burst that follows each touch. FireWave launches a
 * wave, RunUntil catches it at a chosen moment of its flight, and RunUntilNoBulletIsLeft lets it
 * finish before damage is totalled. Health set to 100 shows repeated hits by exact subtraction,
 * while health equal to WaveDamage makes one hit fatal.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Weapon/AreaGun.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/ShockWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Core/Time.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/Destroy.h"
#include "tests/Scripts/Combat/CombatTest.h"

namespace Ravelmor
{

namespace
{

using WaveWeaponsTest = CombatTest;

TEST_F(WaveWeaponsTest, AButtonFiresOnlyWithAFullMeterWhichThenStartsOver)
{
    for (const Ref<Weapon>& weapon : std::array<Ref<Weapon>, 2>{Roster().ShockWave, Roster().DeathWave})
    {
        SCOPED_TRACE(weapon->Name());
        Equip(weapon->WeaponType());
        WeaponCharging& meter = *weapon->Charging;
        for (int shot = 0; shot < 2; ++shot)
        {
            RunUntil([&] { return meter.Progress > 0.9F; }, meter.TotalChargingTime, "the meter to fill by itself");
            TapButtonOf(*weapon);
            EXPECT_EQ(FindInScenes<Bullet>(), nullptr);

            RunUntil([&] { return meter.IsCharged(); });
            TapButtonOf(*weapon);
            EXPECT_EQ(FindAllInScenes<Bullet>().size(), 1U);
            EXPECT_LT(meter.Progress, 0.1);
            // Without this the wave of this shot would still be found by the next round's check
            // that an early tap fires nothing.
            RunUntilNoBulletIsLeft();
        }
    }
    // Each weapon was fired twice but is stored once, in the order of first use.
    EXPECT_THAT(GamePrefs::Read<std::vector<WeaponTypeEnum>>(PrefsKeys::FiredWeapons),
                testing::ElementsAre(WeaponTypeEnum::ShockWave, WeaponTypeEnum::DeathWave));
}

TEST_F(WaveWeaponsTest, AMeterStandsStillDuringAPause)
{
    // With 4 s to fill, 1 s gives 0.25 and the second one 0.5. The 5 s pause is longer than the 3
    // s left, so a meter that ran on would be full.
    CurrentGame().Overrides->GetWeaponOverrides(WeaponTypes::DeathWave)->TotalChargingTime = 4;
    Equip(WeaponTypeEnum::DeathWave);
    const WeaponCharging& meter = *Roster().DeathWave->Charging;
    RunFor(1);
    Press("Pause");
    RunFor(5);
    EXPECT_NEAR(meter.Progress, 0.25, 0.02);

    Press("Resume");
    RunFor(1);
    EXPECT_NEAR(meter.Progress, 0.5, 0.05);
}

TEST_F(WaveWeaponsTest, TheDeathWaveHitsEverythingInViewOnceWhateverItsShields)
{
    for (const AlienTypeEnum type : {AlienTypeEnum::BasicNoSplit, AlienTypeEnum::FullyShielded, AlienTypeEnum::Boss01})
        Tuning(type).Health = 100;
    // Placed lowest, so that the rising wave hits it while the shielded alien above is still
    // untouched.
    const Alien& low = Spawn(AlienTypeEnum::BasicNoSplit, {20, 60});
    const Alien& outside = Spawn(AlienTypeEnum::BasicNoSplit, {-200, Sky.y});
    const Alien& shielded = Spawn(AlienTypeEnum::FullyShielded, Sky);
    const Alien& boss = Spawn(AlienTypeEnum::Boss01, Sky + Vector2(0, 400));

    FireWave(*Roster().DeathWave);
    const std::string sweep = FindInScenes<DeathWaveBullet>()->Sound;
    RunUntil([&] { return low.Health() < 100; });
    EXPECT_EQ(shielded.Health(), 100);
    EXPECT_TRUE(IsSounding(sweep));

    RunUntilNoBulletIsLeft();
    EXPECT_EQ(low.Health(), 100 - WaveDamage);
    EXPECT_EQ(shielded.Health(), 100 - WaveDamage);
    // The body lost health while the shield lost none, so the wave goes through shields rather
    // than wearing them down first.
    EXPECT_EQ(shielded.Shields.at(0)->Health(), shielded.Shields.at(0)->MaxHealth());
    EXPECT_FLOAT_EQ(boss.Health(), boss.MaxHealth() - WaveDamage * boss.DeathWaveDamageFactor());
    EXPECT_EQ(outside.Health(), 100);
    EXPECT_FALSE(IsSounding(sweep));
}

TEST_F(WaveWeaponsTest, TheDeathWaveSkipsNoOneEvenAtTheLongestFrames)
{
    Tuning(AlienTypeEnum::BasicNoSplit).Health = WaveDamage;
    // Rows 7 apart reach from Sky to 133 above it, so a wave that moves far in one frame and tests
    // only where it lands would miss some.
    for (int row = 0; row < 20; ++row)
        Spawn(AlienTypeEnum::BasicNoSplit, Sky + Vector2(0, 7 * row));

    FireWave(*Roster().DeathWave);
    Step(100, 1);
    EXPECT_THAT(CurrentLevel().Aliens(), testing::IsEmpty());
    EXPECT_EQ(GameScore(), 0) << "Only the lasers score";
}

TEST_F(WaveWeaponsTest, AnAlienPlacedOnTheDeathWaveIsHitOnlyOnceItHasArrived)
{
    Tuning(AlienTypeEnum::BasicNoSplit).Health = 100;
    FireWave(*Roster().DeathWave);
    const DeathWaveBullet& wave = *FindInScenes<DeathWaveBullet>();
    RunUntil([&] { return PositionOf(wave).y > Sky.y; });

    const Alien& alien =
        CurrentLevel().AlienSpawner().SpawnAlien(AlienTypeEnum::BasicNoSplit, Vector2(Sky.x, PositionOf(wave).y + 30));
    Step(10);
    EXPECT_TRUE(alien.IsRunning());
    EXPECT_EQ(alien.Health(), 100 - WaveDamage);
}

TEST_F(WaveWeaponsTest, AnAlienThatComesBackFromThePoolIsNewToAWave)
{
    Tuning(AlienTypeEnum::BasicNoSplit).Health = WaveDamage;
    Alien& alien = Spawn(AlienTypeEnum::BasicNoSplit, {20, 100});
    FireWave(*Roster().DeathWave);
    RunUntilGone(alien);

    // The same object comes back ahead of the same wave. A wave that went on remembering it from
    // its first life would pass it by, and it would still be running.
    Respawn(alien, Sky + Vector2(0, 300));
    RunUntilNoBulletIsLeft();
    EXPECT_FALSE(alien.IsRunning());
}

TEST_F(WaveWeaponsTest, AWaveGoesOnPastAnAlienThatHasGoneSinceItWasHit)
{
    // More health than one hit takes, so low is alive and known to the wave when it is removed.
    Tuning(AlienTypeEnum::BasicNoSplit).Health = 100;
    Alien& low = Spawn(AlienTypeEnum::BasicNoSplit, {20, 100});
    const Alien& high = Spawn(AlienTypeEnum::BasicNoSplit, Sky + Vector2(0, 300));
    FireWave(*Roster().DeathWave);
    RunUntil([&] { return low.Health() < 100; });

    // Given back to the pool alive, and destroyed there by someone else.
    CurrentLevel().OnAlienDisabled(low);
    Destroy(&low.Owner());
    RunUntilNoBulletIsLeft();
    EXPECT_EQ(high.Health(), 100 - WaveDamage);
}

TEST_F(WaveWeaponsTest, TheDeathWavesSoundEndsWithTheLevel)
{
    FireWave(*Roster().DeathWave);
    const std::string sweep = FindInScenes<DeathWaveBullet>()->Sound;
    ASSERT_TRUE(IsSounding(sweep));
    CurrentGame().EndLevelImmediate();
    Step(5);
    EXPECT_FALSE(IsSounding(sweep));
}

TEST_F(WaveWeaponsTest, TheShockWaveSlowsAllButBossesForAWhileAndHurtsNoOne)
{
    Alien& near = Spawn(AlienTypeEnum::FullyShielded, Sky - Vector2(0, 200));
    Alien& far = Spawn(AlienTypeEnum::BasicNoSplit, {20, 1260});
    Alien& boss = Spawn(AlienTypeEnum::Boss01, Sky);
    // A quarter of 4 is exactly 1, so speeds can be compared with ==. A slowdown that stacked
    // would give 0.25.
    for (Alien* alien : {&near, &far, &boss})
        alien->SetSpeed(4);

    FireWave(*Roster().ShockWave);
    const float slowdownTime = FindInScenes<ShockWaveBullet>()->SlowdownTime;
    RunUntil([&] { return near.Speed() == 1; });
    EXPECT_EQ(far.Speed(), 4);
    const SceneObject& effects = *near.Owner().FindChild("effects");

    // A second ring neither stacks nor extends it.
    const float slowedAt = Time::ScaledClock();
    FireWave(*Roster().ShockWave);
    RunUntilNoBulletIsLeft();
    EXPECT_EQ(near.Speed(), 1);
    EXPECT_EQ(far.Speed(), 1);
    EXPECT_EQ(boss.Speed(), 4);
    EXPECT_EQ(effects.Children().size(), 1U);
    EXPECT_EQ(far.Health(), far.MaxHealth());

    RunUntil([&] { return near.Speed() == 4; });
    // Measured from the first ring's hit. Had the second ring restarted the effect, the end would
    // come later than this by the time between the rings.
    EXPECT_NEAR(Time::ScaledClock() - slowedAt, slowdownTime, 1.5 * FrameLength);
    Step(3);
    EXPECT_THAT(effects.Children(), testing::IsEmpty());

    FireWave(*Roster().ShockWave);
    RunUntilNoBulletIsLeft();
    EXPECT_EQ(near.Speed(), 1);
}

TEST_F(WaveWeaponsTest, TheAreaGunFiresAHarmlessBurstWhereEachTouchEnds)
{
    const Alien& alien = Spawn(AlienTypeEnum::BasicNoSplit, Sky);
    Equip(WeaponTypeEnum::AreaGun);

    InputDriver::Tap(Sky);
    // Both touches are queued for one Step, and the swipe starts at x 100, so a burst at 300 shows
    // that the end of the touch counts.
    InputDriver::Swipe({100, 500}, {300, 500});
    Step();
    const std::vector<AreaBullet*> bursts = FindAllInScenes<AreaBullet>();
    ASSERT_EQ(bursts.size(), 2U);
    EXPECT_EQ(PositionOf(*bursts[0]), Sky);
    EXPECT_EQ(PositionOf(*bursts[1]), Vector2(300, 500));
    EXPECT_NE(FindInScenes<LaserBullet>(), nullptr) << "The laser hears the same touch";

    RunUntilNoBulletIsLeft();
    EXPECT_EQ(alien.Health(), alien.MaxHealth());
    EXPECT_TRUE(alien.IsRunning());
}

TEST_F(WaveWeaponsTest, AResumedRunHasItsWeaponsBackWithEmptyMeters)
{
    FireWave(*Roster().DeathWave);
    RunFor(5);
    Kill(Homeworld());
    Press("Try Again");

    const Weapon& weapon = *Roster().DeathWave;
    EXPECT_TRUE(weapon.IsActivated() && weapon.HasBeenFired());
    // The wave was fired at least 5 s before the planet fell, so less than 1 s means the meter was
    // emptied on resuming rather than kept.
    EXPECT_LT(weapon.Charging->ElapsedChargingTime, 1);
    FireWave(*Roster().DeathWave);
    EXPECT_NE(FindInScenes<DeathWaveBullet>(), nullptr);
}

} // namespace

} // namespace Ravelmor
