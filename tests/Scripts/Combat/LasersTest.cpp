/*
 * Fires the two laser guns through simulated touches and checks what the shots hit, what shields
 * stop, and how aiming, charging and the camera shake begin and end. Damage is read as lost health
 * on aliens sturdy enough to survive, using the fixed damage values of the shared fixture. The
 * geometric tests place aliens just inside or just outside the reach of a ray, so their numbers
 * depend on each other.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Bullet/LaserBullet.h"
#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Weapon/LaserGun.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/LaserIndicator.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Image.h"
#include "tests/Scripts/Combat/CombatTest.h"

namespace Ravelmor
{

namespace
{

class LasersTest : public CombatTest
{
protected:
    // Many times the damage of one shot, so an alien survives and its lost health can be counted
    // in hits.
    static constexpr float Sturdy = 100;

    Alien& SpawnSturdy(AlienTypeEnum type, Vector2 position)
    {
        Tuning(type).Health = Sturdy;
        return Spawn(type, position);
    }

    Alien& SpawnShielded(float shieldHealth)
    {
        // Written before the spawn, so that the shield starts its life with this health.
        Tuning<FullyShieldedOverrides>(AlienTypeEnum::FullyShielded).ShieldHealth = shieldHealth;
        return SpawnSturdy(AlienTypeEnum::FullyShielded, Sky);
    }

    static float DamageTo(const BaseObject& object) { return object.MaxHealth() - object.Health(); }

    static std::vector<WeaponTypeEnum> StoredFiredWeapons()
    {
        return GamePrefs::Read<std::vector<WeaponTypeEnum>>(PrefsKeys::FiredWeapons);
    }

    /// Equips the charging laser with a meter that is slow enough to watch, and a shake.
    LaserGun2& EquipShakingLaser()
    {
        *CurrentGame().Overrides->GetWeaponOverrides(WeaponTypes::LaserGun2) = {.TotalChargingTime = 1,
                                                                                .ShakeMagnitude = 30};
        Equip(WeaponTypeEnum::LaserGun2);
        return *Roster().LaserGun2;
    }
};

TEST_F(LasersTest, ASwipeOfTheMinimumLengthFiresAndAShorterOneOnlyAims)
{
    LaserGun& gun = *Roster().LaserGun;
    gun.minimumSwipeDistance = 64;
    const auto& line = gun.LaserIndicator->Owner().Get<LineRenderer>();

    InputDriver::TouchDown(Sky);
    InputDriver::TouchMove(Sky + Vector2(200, 0));
    Step();
    EXPECT_TRUE(line.IsRunning());
    EXPECT_EQ(Vector2(line.Point(0)), Sky);
    EXPECT_EQ(Vector2(line.Point(1)), Sky + Vector2(200, 0));

    // The finger has been 200 away, but the distance from the start to the release decides. 63 is
    // one short of the minimum.
    InputDriver::TouchUp(Sky - Vector2(0, 63));
    Step();
    EXPECT_FALSE(line.IsRunning());
    EXPECT_EQ(FindInScenes<Bullet>(), nullptr);
    EXPECT_THAT(StoredFiredWeapons(), testing::IsEmpty());

    InputDriver::Swipe(Sky, Sky - Vector2(0, 64));
    Step();
    const Ref<LaserBullet> laser = FindInScenes<LaserBullet>();
    // The bullet is placed in the middle of the swipe: half of 64 is 32.
    EXPECT_EQ(PositionOf(*laser), Sky - Vector2(0, 32));
    // The remainder folds equal angles together, so 270 degrees also counts as -90.
    EXPECT_NEAR(std::remainder(laser->Owner().Rotation(), 360), -90, 0.01);
    EXPECT_EQ(laser->Weapon(), &gun);
    EXPECT_THAT(StoredFiredWeapons(), testing::ElementsAre(WeaponTypeEnum::LaserGun));
}

TEST_F(LasersTest, TheRayReachesWellBehindTheSwipeAndHitsOnce)
{
    const Vector2 start{Sky.x, 1100};
    // Beyond the end of the swipe, which is only 80 long: the ray goes on past the finger.
    const Alien& ahead = SpawnSturdy(AlienTypeEnum::BasicNoSplit, start + Vector2(0, 150));
    const Alien& behind = SpawnSturdy(AlienTypeEnum::BasicNoSplit, start - Vector2(0, LaserBullet::RayLeadIn));
    // Its edge ends 5 units short of the point where the ray begins.
    const Alien& tooFar = SpawnSturdy(AlienTypeEnum::BasicNoSplit, PositionOf(behind) - Vector2(0, behind.Radius + 5));
    const Alien& beside = SpawnSturdy(AlienTypeEnum::BasicNoSplit, start - Vector2(behind.Radius + 5, 100));

    InputDriver::Swipe(start, start + Vector2(0, 80));
    Step();
    RunUntilNoBulletIsLeft();
    EXPECT_EQ(DamageTo(ahead), LaserDamage);
    EXPECT_EQ(DamageTo(behind), LaserDamage);
    EXPECT_EQ(DamageTo(tooFar), 0);
    EXPECT_EQ(DamageTo(beside), 0);
}

TEST_F(LasersTest, AnAlienIsHitOnlyWhileSomeOfItShows)
{
    Alien& alien = SpawnSturdy(AlienTypeEnum::BasicNoSplit, Sky);
    // The overhang is where the alien's right edge lies: at -1 it is just off the screen, at 1 a
    // strip one unit wide shows.
    for (const auto& [overhang, damage] : {std::pair(-1.0F, 0.0F), std::pair(1.0F, LaserDamage)})
    {
        alien.Owner().SetPosition({overhang - alien.Width() / 2, Sky.y, 0});
        Shoot(Sky);
        EXPECT_EQ(DamageTo(alien), damage);
    }
}

TEST_F(LasersTest, TheKillsOfOneShotAreReportedTogetherAndThreeExplodeInStyle)
{
    // One hit kills, so a single shot takes the whole row.
    Tuning(AlienTypeEnum::BasicNoSplit).Health = LaserDamage;
    int reports = 0;
    CurrentLevel().AliensDied.Subscribe([&] { ++reports; });

    for (const int count : {2, 3})
    {
        spawned.clear();
        // The row is at -150 and 0 for two aliens and gets a third at 150. All stand at the same
        // height, in the path of one shot.
        for (int index = 0; index < count; ++index)
            Spawn(AlienTypeEnum::BasicNoSplit, Sky + Vector2(150 * (index - 1), 0));
        reports = 0;
        Shoot(Sky);
        // One report for the shot, whether two or three died by it.
        EXPECT_EQ(reports, 1);
        for (const Ref<Alien>& alien : spawned)
            EXPECT_EQ(alien->PlayBigExplosionEffects(), count == 3);
        RunUntilNoBulletIsLeft();
    }
}

TEST_F(LasersTest, AShieldCoversItsOwnAlienFromEverySideButNoOtherAlien)
{
    const Alien& shielded = SpawnShielded(10);
    const Alien& behind = SpawnSturdy(AlienTypeEnum::BasicNoSplit, Sky + Vector2(250, 0));
    Shoot(Sky);
    // Checked before the sweep below, whose shots also cross this alien and would add to its
    // damage.
    EXPECT_EQ(DamageTo(behind), LaserDamage);

    for (int degrees = 0; degrees < 360; degrees += 15)
    {
        const Vector2 direction = Rotated({1, 0}, static_cast<float>(degrees));
        // The centre, the rim of the alien and a line outside it. Neither the alien nor the shield
        // may lose health to plain shots.
        for (const float aside : {0.0F, shielded.Radius, shielded.Radius * 1.4F})
            Shoot(Sky + Rotated(direction, 90) * aside, direction);
    }
    EXPECT_EQ(DamageTo(shielded), 0);
    EXPECT_EQ(DamageTo(*shielded.Shields.at(0)), 0);
}

TEST_F(LasersTest, AShieldAlsoCoversAgainstARayThatBeginsInsideIt)
{
    const Alien& alien = SpawnShielded(10);
    // The ray begins a lead-in behind the swipe. The swipe goes down from one lead-in below the
    // alien, so the ray starts right at the alien's centre, inside the shield.
    const Vector2 start = Sky - Vector2(0, LaserBullet::RayLeadIn);
    InputDriver::Swipe(start, start - Vector2(0, 100));
    Step();
    EXPECT_EQ(DamageTo(alien), 0);
}

TEST_F(LasersTest, WhatAChargedShotDoesBehindAShieldDependsOnTheShield)
{
    struct Case
    {
        const char* name;
        float shieldHealth;
        bool passThrough;
        bool destroyAlien;
        float hitsOnAlien;
    };
    // A shield of 5 keeps 1 after a hit of 4, so its two flags do not matter. A shield of exactly
    // 4 breaks, and either flag is enough to let the alien take the same hit. The last row hurts
    // the alien but does not kill it.
    const Case cases[] = {
        {"it holds", ChargedDamage + 1, true, true, 0},
        {"it breaks and stops the shot", ChargedDamage, false, false, 0},
        {"it breaks and lets the shot through", ChargedDamage, true, false, 1},
        {"it breaks onto its alien", ChargedDamage, false, true, 1},
    };
    for (const Case& c : cases)
    {
        Alien& alien = SpawnShielded(c.shieldHealth);
        Shield& shield = *alien.Shields.at(0);
        shield.PassThroughBulletWhenDestroyed = c.passThrough;
        shield.DestroyAlienWhenDestroyed = c.destroyAlien;

        ShootCharged(Sky);
        EXPECT_EQ(DamageTo(shield), ChargedDamage) << c.name;
        EXPECT_EQ(DamageTo(alien), c.hitsOnAlien * ChargedDamage) << c.name;

        const float before = alien.Health();
        Shoot(Sky);
        // A plain shot afterwards shows whether the shield still covers: a living one stops it, a
        // broken one lets it through.
        EXPECT_EQ(before - alien.Health(), shield.IsLiving() ? 0 : LaserDamage) << c.name;
        CurrentLevel().OnAlienDisabled(alien);
    }
}

TEST_F(LasersTest, AShieldWithoutHealthIsOffFromTheStart)
{
    const Alien& alien = SpawnShielded(0);
    EXPECT_FALSE(alien.Shields.at(0)->IsTurnedOn());
    Shoot(Sky);
    EXPECT_EQ(DamageTo(alien), LaserDamage);
}

TEST_F(LasersTest, TheChargingLaserReleasedEarlyFiresAPlainShot)
{
    const Alien& alien = SpawnSturdy(AlienTypeEnum::BasicNoSplit, Sky);
    const LaserGun2& gun = EquipShakingLaser();
    // The resting place is noted before the shot, because the camera must be found exactly there
    // again.
    const Vector2 rest = PositionOf(*Camera::Main());

    InputDriver::TouchDown(Sky);
    InputDriver::TouchMove(Sky + Vector2(100, 0));
    RunFor(0.5);
    EXPECT_EQ(PositionOf(*gun.LaserLoaderUI), Sky + Vector2(100, 0));
    // Half of the charging time fills an eighth and not a half: 0.125 is 0.5 cubed, so the meter
    // starts slowly.
    EXPECT_NEAR(gun.LaserLoaderUI->IndicatorImages.at(0)->FillAmount(), 0.125, 0.01);

    InputDriver::TouchUp(Sky + Vector2(100, 0));
    Step(2);
    EXPECT_EQ(DamageTo(alien), LaserDamage) << "One shot: the laser that it replaces must be locked";
    // Only the charged shot shakes the camera, even though a shake is configured here.
    EXPECT_EQ(PositionOf(*Camera::Main()), rest);
    EXPECT_EQ(gun.LaserLoaderUI->IndicatorImages.at(0)->FillAmount(), 0);
    EXPECT_FALSE(IsSounding(gun.ChargingSound));
}

TEST_F(LasersTest, AFullMeterFiresTheChargedShotAndShakesTheCameraForAMoment)
{
    const Alien& alien = SpawnSturdy(AlienTypeEnum::BasicNoSplit, Sky);
    const LaserGun2& gun = EquipShakingLaser();
    const Vector2 rest = PositionOf(*Camera::Main());

    InputDriver::TouchDown(Sky);
    // Longer than the one second of charging, so the meter is full and the loop for a full charge
    // has begun.
    RunFor(1.2);
    EXPECT_TRUE(IsSounding(gun.ChargingDoneLoopSound));
    InputDriver::TouchUp(Sky + Vector2(100, 0));
    Step();
    EXPECT_EQ(DamageTo(alien), ChargedDamage);
    EXPECT_FALSE(IsSounding(gun.ChargingDoneLoopSound));
    // Unlike the plain laser's shot, this one leaves no entry in the stored list.
    EXPECT_THAT(StoredFiredWeapons(), testing::IsEmpty());

    float farthest = 0;
    // The farthest point has to be collected frame by frame, as the camera is back at rest when
    // the loop ends.
    for (int frame = 0; frame < 26; ++frame, Step())
        farthest = std::max(farthest, glm::distance(PositionOf(*Camera::Main()), rest));
    EXPECT_NEAR(farthest, 20, 10);
    EXPECT_EQ(PositionOf(*Camera::Main()), rest);
}

TEST_F(LasersTest, AShakeOutlivesItsLevelQuietly)
{
    EquipShakingLaser();
    ShootCharged(Sky);
    const Ref<Camera> camera = Camera::Main();
    CurrentGame().EndLevelImmediate();
    // The reference turns empty when the camera is destroyed. This has to happen while the shake
    // is still running, or the test would miss its case.
    RunUntil([&] { return !camera; }, 0.5, "the level to end within the shake");
    // Lets the rest of the shake run out with no camera left to move.
    RunFor(1);
}

TEST_F(LasersTest, AStageThatEndsUnderAFingerTakesTheAimAwayWithoutAShot)
{
    for (const Ref<LaserWeapon>& gun : std::array<Ref<LaserWeapon>, 2>{Roster().LaserGun, Roster().LaserGun2})
    {
        Equip(gun->WeaponType());
        InputDriver::TouchDown(Sky);
        RunFor(0.5);
        // The aim must be showing first, or its absence after the stage would mean nothing.
        ASSERT_TRUE(gun->LaserIndicator->IsRunning());

        FinishStage();
        Step();
        EXPECT_FALSE(gun->LaserIndicator->IsRunning());
        EXPECT_FALSE(IsSounding(Roster().LaserGun2->ChargingDoneLoopSound));

        // A swipe of 200 would normally fire. The touch began before the stage ended, so lifting
        // the finger must do nothing.
        InputDriver::TouchUp(Sky + Vector2(200, 0));
        Step();
        EXPECT_EQ(FindInScenes<Bullet>(), nullptr);
        // Moves on to the next stage, so that the second gun also gets one to finish.
        Press("Next");
    }
}

} // namespace

} // namespace Ravelmor
