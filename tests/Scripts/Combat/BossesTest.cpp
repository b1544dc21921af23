/*
 * Plays fights against the four boss types in the running game and compares health, shields,
 * sounds, escorts, score and FSM state as game time passes. Tuning goes into the shared override
 * records before a boss is spawned, and SpawnBoss then lets one second pass, so later timings are
 * measured from the end of that second. Tests mostly wait for a named FSM state and then look at
 * what the boss or its parts did. The inherited list of spawned aliens also records bosses, so it
 * has to be cleared before escorts are counted.
 */
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/Game/Alien/AI/Boss01FSM.h"
#include "Scripts/Game/Alien/AI/Boss03CanAttackActivity.h"
#include "Scripts/Game/Alien/AI/Boss03FSM.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AI/ShieldCycleBossFSM.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/AlienBoss03.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Weapon/DeathWave.h"
#include "framework/Modules/Overlays.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/UI/LayoutRect.h"
#include "tests/Scripts/Combat/CombatTest.h"

namespace Ravelmor
{

namespace
{

constexpr std::array BossKinds{AlienTypeEnum::Boss01, AlienTypeEnum::Boss02, AlienTypeEnum::Boss03,
                               AlienTypeEnum::Boss04};

/// The bosses are sturdy, and what they spawn neither dies nor gets far.
class BossesTest : public CombatTest
{
protected:
    // High enough to outlast the heaviest barrage here: ShootFromAllSides fires 96 plain shots of
    // 1 damage each. SetUp gives it to the escorts as well, so stray shots do not thin them out.
    static constexpr float BossHealth = 1000;

    void SetUp() override
    {
        CombatTest::SetUp();
        // With a factor of 1 a batch is as large as its configured count. Tests that check scaling
        // overwrite it.
        DifficultyTuning().BossSpawnRateMultiplier = 1;
        for (const auto& [type, key] : AlienTypeKeys)
        {
            Tuning(type).Health = BossHealth;
            // Bosses keep their own speed, because the patrol tests need them to move. SpawnBoss
            // stops a single boss where a test wants it still.
            if (std::ranges::count(BossKinds, type) == 0)
                Tuning(type).Speed = 0;
        }
    }

    /// One that has zoomed in, and that spawns nothing while it patrols.
    AlienBoss& SpawnBoss(AlienTypeEnum type, bool holdStill = true)
    {
        Alien& boss = CurrentLevel().AlienSpawner().SpawnAlien(type, Sky);
        // Set before the first frame runs, so the patrol never starts with the configured number
        // of escorts.
        EscortsOf(boss).SpawnData.TotalCount = 0;
        Step();
        if (holdStill)
            boss.SetSpeed(0);
        // This second counts against the boss's own timers: a phase of 3 seconds has about 2 left
        // when the caller gets the boss.
        RunFor(1);
        // The boss was recorded as a spawned alien too. From here on the list holds only what
        // comes after it.
        spawned.clear();
        return dynamic_cast<AlienBoss&>(boss);
    }

    // Finds the patrol's spawning activity through whichever state machine the boss carries. The
    // first and third bosses have machines of their own; the second and fourth share
    // ShieldCycleBossFSM, so the last line takes that one for granted.
    static SpawnAliensActivity& EscortsOf(const Alien& boss)
    {
        if (const auto* machine = boss.Owner().Find<Boss01FSM>())
            return *machine->SpawnAliensActivity;
        if (const auto* machine = boss.Owner().Find<Boss03FSM>())
            return *machine->SpawnAliensActivity;
        return *boss.Owner().Get<ShieldCycleBossFSM>().SpawnAliensLoopActivity;
    }

    // Equal ends turn each random range into a fixed length. The on time is the patrol behind the
    // shield, the off time is the batch phase without it. It serves the second and the fourth
    // boss, whose records must both be Boss02Overrides, or the cast in Tuning throws. The record
    // is returned so that a caller can set the batch size as well.
    static Boss02Overrides& TuneShieldCycle(AlienTypeEnum type, float on, float off)
    {
        auto& tuning = Tuning<Boss02Overrides>(type);
        tuning.ShieldOnDuration.Min = tuning.ShieldOnDuration.Max = on;
        tuning.ShieldOffDuration.Min = tuning.ShieldOffDuration.Max = off;
        return tuning;
    }

    /// The third boss, parked on its attack waypoint two seconds before it attacks.
    AlienBoss03& SpawnBeamBoss()
    {
        auto& tuning = Tuning<Boss03Overrides>(AlienTypeEnum::Boss03);
        // SpawnBoss uses up the first of these 3 seconds, which leaves the 2 that callers expect.
        tuning.TimeToAttack.Min = tuning.TimeToAttack.Max = 3;
        // One point for each beat of the beam lets a test count beats by the planet's lost health.
        tuning.AttackDamage = 1;
        auto& boss = dynamic_cast<AlienBoss03&>(SpawnBoss(AlienTypeEnum::Boss03));
        const std::string& waypoint = boss.Owner().Get<Boss03FSM>().CanAttackActivity->AttackWaypoint;
        boss.Owner().SetPosition(CurrentGame().GamePositions->FindWaypoint(waypoint).Position());
        return boss;
    }

    /// Returns the seconds that it took.
    float RunUntilState(const Alien& boss, const std::string& state)
    {
        const float start = Time::ScaledClock();
        RunUntil([&] { return StateOf(boss) == state; }, 60, state);
        return Time::ScaledClock() - start;
    }

    // Fires 24 directions times 4 parallel lines, 96 shots in all. The lines are shifted to one
    // side only, but the opposite direction covers the other side: at 0 degrees the shift points
    // one way, at 180 degrees the other. The position is read anew for each shot, so a boss that
    // moves stays in the middle.
    void ShootFromAllSides(const Alien& boss)
    {
        for (int degrees = 0; degrees < 360; degrees += 15)
        {
            const Vector2 direction = Rotated({1, 0}, static_cast<float>(degrees));
            for (const float aside : {0.0F, 50.0F, 85.0F, 120.0F})
                Shoot(PositionOf(boss) + Rotated(direction, 90) * aside, direction);
        }
    }
};

TEST_F(BossesTest, EachIsAnnouncedPatrolsSpawnsAndIsWorthItsBonus)
{
    Difficulty().BossHealthMultiplier = 1.5F;
    for (const AlienTypeEnum type : BossKinds)
    {
        SCOPED_TRACE(KeyOf(type));
        // Spawn is used instead of SpawnBoss because this test needs the patrol's escorts and the
        // movement.
        auto& boss = dynamic_cast<AlienBoss&>(Spawn(type, Sky, /*holdStill=*/false));
        EXPECT_EQ(boss.AlienType(), type);
        EXPECT_TRUE(Overlays::Instance()->IsOverlayActive<BossInfo>());
        EXPECT_TRUE(IsSounding(boss.SoundLoop));
        EXPECT_GT(glm::distance(PositionOf(boss), Sky), 10);

        // The second life of the same instance must get the difficulty's factor too: 1000 times
        // 1.5 is 1500.
        Respawn(boss, Sky);
        EXPECT_EQ(boss.Health(), BossHealth * 1.5F);
        spawned.clear();
        RunUntil([&] { return !spawned.empty(); }, 30, "escorts");

        const int score = GameScore();
        // Emptied before the kill, so the check after the explosion covers the whole time that the
        // boss takes to go.
        spawned.clear();
        Kill(boss);
        Step();
        // Taken once the explosion has begun. The boss must not drift from here before it returns
        // to the pool.
        const Vector2 wreck = PositionOf(boss);
        EXPECT_EQ(StateOf(boss), "Exploding");
        EXPECT_FALSE(IsSounding(boss.SoundLoop));
        RunUntilGone(boss);
        EXPECT_EQ(PositionOf(boss), wreck);
        EXPECT_THAT(spawned, testing::IsEmpty());
        EXPECT_EQ(GameScore(), score + 1000);
    }
}

TEST_F(BossesTest, NoPlainShotGetsPastRaisedShields)
{
    // Phases of 1000 seconds keep these shields up for the whole barrage. The third boss drops its
    // shield to attack, so its attack is put off just as far.
    TuneShieldCycle(AlienTypeEnum::Boss02, 1000, 1);
    TuneShieldCycle(AlienTypeEnum::Boss04, 1000, 1);
    auto& timeToAttack = Tuning<Boss03Overrides>(AlienTypeEnum::Boss03).TimeToAttack;
    timeToAttack.Min = timeToAttack.Max = 1000;

    for (const AlienTypeEnum type : BossKinds)
    {
        AlienBoss& boss = SpawnBoss(type);
        ShootFromAllSides(boss);
        // Looks at every part, not just the hull, because a shot could also wear down a shield or
        // an arm unnoticed.
        for (const BaseObject* part : boss.Owner().FindAllInChildren<BaseObject>())
            EXPECT_EQ(part->Health(), part->MaxHealth()) << KeyOf(type) << ": " << part->Name();
        // Takes the boss out of the level, so that the next one stands alone at the same spot.
        CurrentLevel().OnAlienDisabled(boss);
    }
}

TEST_F(BossesTest, OneThatLeavesWithoutExplodingTakesItsSoundsAlong)
{
    const AlienBoss03& boss = SpawnBeamBoss();
    RunUntilState(boss, "Attack");
    // Both sounds must be heard first, or the checks for silence below would pass without proving
    // anything.
    ASSERT_TRUE(IsSounding(boss.SoundLoop) && IsSounding("bossAttackPlanet"));

    CurrentLevel().LoadNextWave();
    EXPECT_FALSE(IsSounding(boss.SoundLoop));
    EXPECT_FALSE(IsSounding("bossAttackPlanet"));
}

// Several of these stop a sound as they go, when the audio module is going too.
TEST_F(BossesTest, TheGameCanQuitInTheMiddleOfAFight)
{
    // Beam, wave, charged shot and a resting finger are all started shortly before the engine
    // quits. There is no expectation at the end: the test is passed by getting through QuitEngine.
    RunUntilState(SpawnBeamBoss(), "Attack");
    FireWave(*Roster().DeathWave);
    ShootCharged(Sky - Vector2(0, 400));
    InputDriver::TouchDown(Sky);
    Step(6);
    QuitEngine();
}

TEST_F(BossesTest, ABatchIsScaledCutOffAndSpreadOverTheBossesWidth)
{
    struct Case
    {
        int count;
        float multiplier;
        int expected;
    };
    // The product is cut off, not rounded: 3 times 1.5 is 4.5 and gives 4, 3 times 0.3 is 0.9 and
    // gives none. Negative counts or factors also give none. The last product, 2e39, lies beyond
    // the largest float and the range of int, and must end at the cap.
    for (const Case c : {Case{3, 1.5F, 4}, Case{3, 0.3F, 0}, Case{-1, 1, 0}, Case{3, -2, 0},
                         Case{2'000'000'000, 1e30F, Alien::MaxSpawnedAtOnce}})
    {
        // The batch phase lasts 1000 seconds, so only one batch can arrive before the count.
        auto& tuning = TuneShieldCycle(AlienTypeEnum::Boss02, 2, 1000);
        tuning.SpawnAliensCount = c.count;
        DifficultyTuning().BossSpawnRateMultiplier = c.multiplier;
        AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss02);
        const float halfWidth = boss.Owner().Get<LayoutRect>().SizeDelta().x / 2;

        RunUntilState(boss, "Spawn Alien Batch");
        Step(2);
        EXPECT_EQ(std::ssize(spawned), c.expected);
        // Scaling must not be written back to the shared record, or each later batch would be
        // scaled again.
        EXPECT_EQ(tuning.SpawnAliensCount, c.count);
        for (const Ref<Alien>& alien : spawned)
        {
            // Escorts have no speed, so they are still where they were placed: along the boss's
            // width and at its height.
            EXPECT_NEAR(PositionOf(*alien).x, Sky.x, halfWidth + 1);
            EXPECT_NEAR(PositionOf(*alien).y, Sky.y, 1);
        }
        CurrentLevel().OnAlienDisabled(boss);
    }
}

TEST_F(BossesTest, NothingSpawnsDuringAPauseHoweverShortThePhasesAre)
{
    // With phases of no length the cycle turns as fast as it can, which gives a batch every chance
    // to slip into the pause.
    TuneShieldCycle(AlienTypeEnum::Boss02, 0, 0).SpawnAliensCount = 1;
    SpawnBoss(AlienTypeEnum::Boss02);
    Press("Pause");
    // SpawnBoss emptied the list, so these arrived while the pause button was being pressed. They
    // prove that batches really were coming.
    ASSERT_THAT(spawned, testing::Not(testing::IsEmpty()));

    spawned.clear();
    Step(20);
    EXPECT_EQ(spawned.size(), 0U);
}

TEST_F(BossesTest, TheFirstAnswersEachLostShieldWithTheNextBatchInEveryLife)
{
    AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss01);
    const auto& batches = boss.Owner().Get<Boss01FSM>().SpawnAliensOnShieldDiedActivity;
    ASSERT_GE(batches.size(), boss.Shields.size());
    // Batch number n gets n aliens, so the size of a batch tells which one was sent.
    for (std::size_t index = 0; index < batches.size(); ++index)
        batches[index]->SpawnData.TotalCount = static_cast<int>(index) + 1;

    for (int life = 0; life < 2; ++life)
    {
        for (std::size_t lost = 1; lost <= boss.Shields.size(); ++lost)
        {
            spawned.clear();
            // The shields fall from last to first, against the order of the batches. The first
            // loss must still bring one alien, so the batch follows from the number of losses and
            // not from which shield fell.
            boss.Shields[boss.Shields.size() - lost]->ApplyDamage(nullptr, 1e6);
            RunFor(3);
            EXPECT_EQ(spawned.size(), lost);
        }
        // A new life must bring the shields back and start again with the first batch.
        Respawn(boss, Sky);
    }
}

TEST_F(BossesTest, TheFirstIsOpenedByChargedShotsAndAnswersThoseThatReachIt)
{
    auto& tuning = Tuning<Boss01Overrides>(AlienTypeEnum::Boss01);
    // Equal to one charged hit, so a single shot brings a shield down.
    tuning.ShieldHealth = ChargedDamage;
    tuning.SpawnAliensCount = 2;
    const AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss01);

    for (const Ref<Shield>& shield : boss.Shields)
    {
        // Aimed from the shield towards the boss. The check for life skips a shield that an
        // earlier shot has already taken down.
        if (shield->IsLiving())
            ShootCharged(PositionOf(*shield), glm::normalize(Sky - PositionOf(*shield)));
        EXPECT_FALSE(shield->IsLiving());
        Step(3);
    }
    EXPECT_EQ(boss.Health(), BossHealth);

    spawned.clear();
    Shoot(Sky);
    Step(3);
    EXPECT_EQ(boss.Health(), BossHealth - LaserDamage * boss.LaserDamageFactor());
    EXPECT_EQ(spawned.size(), 0U);
    // The list is not cleared between the shots, so two aliens for each charged hit add up to 2
    // and then 4. The plain shot before them hurt the boss but brought none.
    for (const std::size_t expected : {2U, 4U})
    {
        ShootCharged(Sky);
        Step(3);
        EXPECT_EQ(spawned.size(), expected);
    }
}

TEST_F(BossesTest, TheSecondStopsAndDropsItsShieldForEachBatch)
{
    TuneShieldCycle(AlienTypeEnum::Boss02, 3, 2).SpawnAliensCount = 3;
    const AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss02, /*holdStill=*/false);
    // Three seconds of shield, less the one that SpawnBoss used up.
    EXPECT_NEAR(RunUntilState(boss, "Spawn Alien Batch"), 2, 0.1);

    for (int cycle = 0; cycle < 2; ++cycle)
    {
        const Vector2 parked = PositionOf(boss);
        const float health = boss.Health();
        Shoot(parked);
        EXPECT_EQ(boss.Health(), health - LaserDamage * boss.LaserDamageFactor());
        EXPECT_NEAR(RunUntilState(boss, "Patrol"), 2, 0.1);
        // Allows two frames of travel, because the boss may already be moving again when the
        // change to patrol is noticed.
        EXPECT_NEAR(glm::distance(PositionOf(boss), parked), 0, boss.Speed() * 2 * FrameLength);
        EXPECT_EQ(spawned.size(), 3U);
        EXPECT_TRUE(boss.Shields.at(0)->IsTurnedOn());

        spawned.clear();
        EXPECT_NEAR(RunUntilState(boss, "Spawn Alien Batch"), 3, 0.1);
        EXPECT_GT(glm::distance(PositionOf(boss), parked), 1);
    }
}

TEST_F(BossesTest, AChargedHitBringsTheSecondsShieldBackEarlyAndItsEndDropsIt)
{
    // The shield's half second is over before SpawnBoss returns, and the next change is 1000
    // seconds away. Only the hit can therefore bring the shield back.
    TuneShieldCycle(AlienTypeEnum::Boss02, 0.5F, 1000);
    AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss02);
    const Shield& shield = *boss.Shields.at(0);
    ASSERT_FALSE(shield.IsTurnedOn());

    for (int shot = 0; shot < 2; ++shot)
        ShootCharged(Sky);
    // Two shots were fired but one counts: the first raises the shield and the second is caught by
    // it.
    EXPECT_EQ(boss.Health(), BossHealth - ChargedDamage * boss.Laser2DamageFactor());
    EXPECT_TRUE(shield.IsTurnedOn());
    EXPECT_EQ(StateOf(boss), "Spawn Alien Batch");

    Kill(boss);
    EXPECT_FALSE(shield.IsTurnedOn());
}

TEST_F(BossesTest, TheThirdDrainsThePlanetUntilItIsHit)
{
    const AlienBoss03& boss = SpawnBeamBoss();
    const LineRenderer& beam = *boss.AttackBeamLineRenderer;
    EXPECT_FALSE(beam.IsRunning());
    EXPECT_NEAR(RunUntilState(boss, "Attack"), 2, 0.1);
    // Each beat takes one point, so a loss of 3 means three beats.
    RunUntil([] { return Homeworld().Health() <= Homeworld().MaxHealth() - 3; }, 10, "three beats of the beam");
    EXPECT_TRUE(beam.IsRunning());
    EXPECT_NEAR(glm::distance(Vector2(beam.Point(0)), PositionOf(boss) - Vector2(0, 50)), 0, 0.01);
    EXPECT_NEAR(glm::distance(Vector2(beam.Point(beam.PointCount() - 1)), PositionOf(Homeworld())), 0, 0.01);

    Shoot(PositionOf(boss));
    // Read after the hit, as the base for what the planet may still lose.
    const float health = Homeworld().Health();
    EXPECT_EQ(boss.Health(), BossHealth - LaserDamage * boss.LaserDamageFactor());
    EXPECT_FALSE(beam.IsRunning() || IsSounding("bossAttackPlanet"));
    EXPECT_TRUE(boss.Shields.at(0)->IsTurnedOn());
    // The hit starts the whole wait again, so this takes the full 3 seconds and not 2.
    EXPECT_NEAR(RunUntilState(boss, "Attack"), 3, 0.1);
    // The new attack may already have landed its first beat when its state is noticed, hence the
    // one point.
    EXPECT_GE(Homeworld().Health(), health - 1);
}

TEST_F(BossesTest, TheThirdWaitsAnewAfterAHitOnPatrolAndAttacksOnlyFromItsWaypoint)
{
    AlienBoss03& boss = SpawnBeamBoss();
    const Vector2 waypoint = PositionOf(boss);
    const auto& machine = boss.Owner().Get<Boss03FSM>();
    // One unit outside the attack radius. Five seconds there exceed the wait of 3, so only the
    // distance holds the attack back.
    boss.Owner().SetPosition({waypoint - Vector2(machine.CanAttackActivity->AttackRadius + 1, 0), 0});
    RunFor(5);
    EXPECT_EQ(StateOf(boss), "Patrol");

    FireWave(*Roster().DeathWave);
    RunUntil([&] { return boss.Health() < BossHealth; });
    boss.Owner().SetPosition({waypoint, 0});
    // The wait had long run out, so without the hit by the wave the boss would attack as soon as
    // it is back. The full 3 seconds show that the hit restarted it.
    EXPECT_NEAR(RunUntilState(boss, "Attack"), 3, 0.1);
}

TEST_F(BossesTest, TheThirdLeftAloneFindsItsWaypointAndDestroysThePlanet)
{
    const auto& boss = dynamic_cast<AlienBoss03&>(SpawnBoss(AlienTypeEnum::Boss03, /*holdStill=*/false));
    RunUntil([] { return !Homeworld().IsLiving(); }, 300, "the planet's end");
    EXPECT_EQ(StateOf(boss), "Retreat");
    EXPECT_FALSE(boss.AttackBeamLineRenderer->IsRunning() || IsSounding("bossAttackPlanet"));
}

TEST_F(BossesTest, TheFourthIsHurtOnlyThroughItsSecondArmAndRegrowsBothWithItsShield)
{
    // The shield is already down when SpawnBoss returns, and stays down for 10 seconds at a time.
    TuneShieldCycle(AlienTypeEnum::Boss04, 0.5F, 10);
    const AlienBoss& boss = SpawnBoss(AlienTypeEnum::Boss04);
    const std::vector<Arm*> arms = boss.Owner().FindAllInChildren<Arm>();
    ASSERT_EQ(arms.size(), 2U);
    const Vector2 across = glm::normalize(PositionOf(*arms[1]) - PositionOf(*arms[0]));
    const Vector2 between = (PositionOf(*arms[0]) + PositionOf(*arms[1])) / 2.0F;
    // A shot's ray begins well behind the point it is aimed from, so it comes in from the side
    // opposite to its direction. Flying across, from the first arm towards the second, it meets
    // the first arm first. The limit of 100 shots ends the loop if the arm never falls.
    const auto fell = [&](const Arm& arm, Vector2 direction) {
        for (int shot = 0; shot < 100 && arm.IsLiving(); ++shot)
            Shoot(between, direction);
        EXPECT_FALSE(arm.IsLiving());
    };
    // Starts in the batch phase and ends in the next one, so the shield has been up once in
    // between.
    const auto runCycle = [&] {
        RunUntilState(boss, "Patrol");
        RunUntilState(boss, "Spawn Alien Batch");
    };

    for (const float rounds : {1.0F, 2.0F})
    {
        const float health = boss.Health();
        // Comes in at a right angle to the line of the arms and hits the hull, which must not be
        // hurt while the second arm lives.
        Shoot(between, Rotated(across, 90));
        fell(*arms[0], across);
        Shoot(between, across);
        EXPECT_EQ(arms[1]->Health(), arms[1]->MaxHealth()) << "The hull covers the far arm";
        EXPECT_EQ(boss.Health(), health);

        runCycle();
        EXPECT_FALSE(arms[0]->IsLiving()) << "One arm alone does not grow back";
        fell(*arms[1], -across);
        // With the second arm gone the hull can be hurt from that side. This is the one shot of
        // each round that counts, so the boss has lost one hit after the first round and two after
        // the second.
        Shoot(between, -across);
        EXPECT_FLOAT_EQ(boss.Health(), BossHealth - rounds * LaserDamage * boss.LaserDamageFactor());

        runCycle();
        EXPECT_TRUE(arms[0]->IsLiving() && arms[1]->IsLiving());
    }
}

} // namespace

} // namespace Ravelmor
