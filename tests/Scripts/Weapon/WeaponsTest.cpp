/*
 * Checks the weapon roster on a game mode without a level: unlocking, saving and resuming,
 * activation, aiming lines and charging meters. The fixture hooks into the scene's building to add
 * a HUD and five weapons, then unlocks the defaults, so a test begins with LaserGun. Tests act
 * through the roster or simulated touches, step the engine, and compare the unlocked types, the
 * stored text or a meter's progress.
 */
#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/WeaponsHUD.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Weapon/AreaGun.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/LaserIndicator.h"
#include "Scripts/Weapon/ShockWave.h"
#include "framework/Modules/Overlays.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Scene/ComponentRegistry.h"
#include "tests/Scripts/Authoring.h"
#include "tests/Scripts/GameModeFixture.h"
#include "tests/support/InputDriver.h"

namespace Ravelmor
{

namespace
{

using testing::ElementsAre;

namespace InputDriver = Olvane::Testing::InputDriver;

/// The roster outside a level. The weapons have no bullets, so any shot is a logged exception.
class WeaponsTest : public GameModeFixture
{
protected:
    WeaponsTest()
    {
        // Must be assigned before Boot, which calls it. It stays in place, so a later Boot builds
        // a new roster and points the member at it.
        customize = [this] {
            AddHud(*FindInScenes<Overlays>(Search::IncludeInactive)->OverlaysParentGo);
            AddRoster(game->Owner().CreateChild("Weapons"));
        };
        Boot();
        roster->UnlockDefaultWeapons();
    }

    // The result follows the roster's order, not the order of unlocking.
    std::vector<WeaponTypeEnum> Unlocked() const
    {
        std::vector<WeaponTypeEnum> types;
        for (const Ref<Weapon>& weapon : roster->Weapons)
            if (!weapon->IsLocked())
                types.push_back(weapon->WeaponType());
        return types;
    }

    Ref<WeaponsCollection> roster;

private:
    static void AddHud(SceneObject& root)
    {
        SceneObject& hud = root.CreateChild("HUD");
        hud.Add<HUD>().WeaponsHUD = hud.CreateChild("Weapons").Add<WeaponsHUD>();
    }

    template <class T>
    static T& AddWeapon(SceneObject& root, std::string_view meter = {})
    {
        SceneObject& object = root.CreateChild("Weapon");
        T& weapon = object.Add<T>();
        if (!meter.empty())
            weapon.Charging = AddAuthored<WeaponCharging>(object, meter);
        // Must be decided at compile time, since weapons that are not lasers need not have this
        // member.
        if constexpr (std::derived_from<T, LaserWeapon>)
            weapon.LaserIndicator = object.CreateChild("Aim").Add<LineRenderer>().Owner().Add<LaserIndicator>();
        return weapon;
    }

    void AddRoster(SceneObject& root)
    {
        roster = root.Add<WeaponsCollection>();
        roster->AreaGun = AddWeapon<AreaGun>(root);
        roster->LaserGun = AddWeapon<LaserGun>(root);
        roster->LaserGun2 = AddWeapon<LaserGun2>(root, R"({"IsChargeable": true, "DischargingType": "Clear"})");
        roster->LaserGun2->LaserLoaderUI = root.CreateChild("Loader").Add<LaserLoader>();
        // Starts out in the charging state, so it fills without a touch, in two seconds. The meter
        // below is filled by hand and drains over time.
        roster->DeathWave =
            AddWeapon<DeathWave>(root, R"({"IsChargeable": true, "State": "Charging", "TotalChargingTime": 2})");
        roster->ShockWave = AddWeapon<ShockWave>(
            root, R"({"IsChargeable": true, "ChargingType": "Manual", "DischargingType": "TotalDischargingTime"})");
    }
};

TEST_F(WeaponsTest, RewardsAreStoredOnceAndReplayedInOrderByAResume)
{
    // The two lasers displace one another: LaserGun2 takes the place of the default LaserGun, and
    // the later LaserGun reward takes it back. The default reward leaves no entry in the store.
    for (const WeaponTypeEnum reward :
         {WeaponTypeEnum::Default, WeaponTypeEnum::LaserGun2, WeaponTypeEnum::DeathWave, WeaponTypeEnum::DeathWave})
        roster->UnlockWeapon(reward);
    EXPECT_THAT(Unlocked(), ElementsAre(WeaponTypeEnum::LaserGun2, WeaponTypeEnum::DeathWave));
    EXPECT_EQ(TakeLogged(LogType::Log, "is already unlocked."), 1);

    roster->UnlockWeapon(WeaponTypeEnum::LaserGun);
    EXPECT_EQ(Stored(PrefsKeys::Weapons), "[3,4,2]");

    // The scene is new but the store remains. Replaying 3, 4, 2 in order ends with LaserGun;
    // another order could leave LaserGun2 in its place.
    Boot();
    roster->UnlockSavedWeapons();
    EXPECT_THAT(Unlocked(), ElementsAre(WeaponTypeEnum::LaserGun, WeaponTypeEnum::DeathWave));
}

TEST_F(WeaponsTest, AResumeSkipsStoredTypesThatNameNoWeapon)
{
    // Of these entries just the 1 names a weapon to unlock, AreaGun. LaserGun is there from the
    // defaults.
    Store(PrefsKeys::Weapons, "[0,99,-1,null,1]");
    Store(PrefsKeys::FiredWeapons, "[77,1]");
    roster->UnlockSavedWeapons();

    EXPECT_THAT(Unlocked(), ElementsAre(WeaponTypeEnum::AreaGun, WeaponTypeEnum::LaserGun));
    EXPECT_TRUE(roster->AreaGun->HasBeenFired());
    EXPECT_FALSE(roster->LaserGun->HasBeenFired());
}

TEST_F(WeaponsTest, TheDeveloperCommandsGrantAndTakeBackEverything)
{
    roster->AddAllWeapons();
    // The event is raised directly because a real shot needs bullets. Raising it twice must still
    // store the type once.
    roster->DeathWave->Fired.Raise(*roster->DeathWave);
    roster->DeathWave->Fired.Raise(*roster->DeathWave);
    EXPECT_EQ(Stored(PrefsKeys::Weapons), "[3,5,4]");
    EXPECT_EQ(Stored(PrefsKeys::FiredWeapons), "[4]");
    EXPECT_TRUE(roster->ShockWave->IsActivated());

    roster->RemoveAllWeapons();
    EXPECT_THAT(Unlocked(), ElementsAre(WeaponTypeEnum::LaserGun));
    EXPECT_FALSE(roster->ShockWave->IsActivated());
    // LaserGun is unlocked again, yet the list is empty, as a default is not stored.
    EXPECT_EQ(Stored(PrefsKeys::Weapons), "[]");
    EXPECT_EQ(Stored(PrefsKeys::FiredWeapons), "[]");
}

TEST_F(WeaponsTest, NothingFiresOutsideALevel)
{
    roster->UnlockWeapon(WeaponTypeEnum::AreaGun);
    roster->AddAllWeapons();
    // Longer than the two seconds that DeathWave needs, so its refusal to fire below cannot come
    // from an empty meter.
    RunFor(3);
    InputDriver::Swipe({0, 0}, {300, 300});
    Step();

    ASSERT_TRUE(roster->DeathWave->Charging->IsCharged());
    for (const Ref<Weapon>& weapon : roster->Weapons)
        EXPECT_FALSE(weapon->Fire());
}

TEST_F(WeaponsTest, EitherLaserHidesItsAimingLineWhenDeactivatedUnderAFinger)
{
    for (const Ref<LaserWeapon>& laser : std::array<Ref<LaserWeapon>, 2>{roster->LaserGun, roster->LaserGun2})
    {
        roster->UnlockWeapon(laser->WeaponType());
        roster->ActivateWeapons();
        InputDriver::TouchDown({100, 100});
        Step();
        EXPECT_TRUE(laser->LaserIndicator->Owner().IsActive());

        roster->DeactivateWeapons();
        // No frame has passed since the deactivation, so the line must vanish within the call
        // itself and not at the next update.
        EXPECT_FALSE(laser->LaserIndicator->Owner().IsActive());
        EXPECT_EQ(laser->WeaponState(), WeaponStateEnum::Idle);
        // Lifts the finger so that the second laser starts with a fresh touch.
        InputDriver::TouchUp({100, 100});
        Step();
    }
}

TEST_F(WeaponsTest, TheChargingLaserFillsOnceWhileHeldAndClearsOnRelease)
{
    roster->AddAllWeapons();
    WeaponCharging& meter = *roster->LaserGun2->Charging;
    int fills = 0;
    meter.ChargingDone.Subscribe([&] { ++fills; });

    InputDriver::TouchDown({100, 100});
    Step(20);
    EXPECT_NEAR(meter.Progress, 0.5, 0.001);
    // Holds well past the full mark, where the meter must not report completion again.
    RunFor(2);
    EXPECT_TRUE(meter.IsCharged());
    EXPECT_EQ(fills, 1);

    InputDriver::TouchUp({100, 100});
    Step();
    // The "Clear" setting empties the meter within a frame, where a timed discharge would go down
    // gradually.
    EXPECT_EQ(meter.Progress, 0);
}

TEST_F(WeaponsTest, AMeterMovesOnlyWhileActivatedAndIsAsAuthoredAfterEachUnlock)
{
    roster->AddAllWeapons();
    WeaponCharging& meter = *roster->DeathWave->Charging;
    Step(20);
    roster->DeactivateWeapons();
    // These frames pass while the weapon is deactivated and must add nothing.
    Step(20);
    meter.Charge(5);
    EXPECT_NEAR(meter.Progress, 0.3, 0.001);

    meter.StopCharging();
    // After StopCharging even a charge by hand is ignored, so the progress stays at 0.3.
    meter.Charge(5);
    EXPECT_NEAR(meter.Progress, 0.3, 0.001);

    // Unlocking anew resets the meter to its authored state, which for this weapon is charging and
    // not idle.
    roster->UnlockSavedWeapons();
    EXPECT_EQ(meter.Progress, 0);
    EXPECT_EQ(meter.State, WeaponCharging::ChargingStateEnum::Charging);
}

TEST_F(WeaponsTest, AManualMeterFillsOnlyByHandAndMayDrain)
{
    roster->AddAllWeapons();
    WeaponCharging& meter = *roster->ShockWave->Charging;
    meter.StartCharging();
    // Time alone does not fill a manual meter, even after charging has been started.
    Step(20);
    EXPECT_EQ(meter.Progress, 0);

    meter.Charge(250);
    meter.StopCharging();
    // Ten frames of draining leave 0.75, so the loss is gradual; a further second empties the
    // meter and makes it idle.
    Step(10);
    EXPECT_NEAR(meter.Progress, 0.75, 0.001);
    RunFor(1);
    EXPECT_EQ(meter.Progress, 0);
    EXPECT_EQ(meter.State, WeaponCharging::ChargingStateEnum::Idle);
}

} // namespace

} // namespace Ravelmor
