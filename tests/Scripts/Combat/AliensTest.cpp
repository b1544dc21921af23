/*
 * Plays aliens through flight, hits, death and rebirth, and checks what they do to the planet, the
 * score and the stage's count of aliens. Tuning for an alien is set before it spawns or respawns,
 * and then it is shot or left to reach the planet. Respawn starts a new life on the same object,
 * which is how the tests find state that leaks from one life into the next. The list of spawned
 * aliens is shared with the fixture, so it is cleared before the step whose children are to be
 * counted.
 */
#include "Scripts/Bullet/LaserBullet.h"
#include "Scripts/Game/Alien/AlienBasic.h"
#include "Scripts/Game/Shield/PartialShield.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Image.h"
#include "tests/Scripts/Combat/CombatTest.h"

#include <set>

namespace Ravelmor
{

namespace
{

constexpr std::array OrdinaryKinds{AlienTypeEnum::Basic,
                                   AlienTypeEnum::BasicNoSplit,
                                   AlienTypeEnum::BasicBuffed,
                                   AlienTypeEnum::SpecialMovement,
                                   AlienTypeEnum::SpiralMovement,
                                   AlienTypeEnum::FullyShielded,
                                   AlienTypeEnum::PartiallyShielded,
                                   AlienTypeEnum::Exploder,
                                   AlienTypeEnum::SittingDuck,
                                   AlienTypeEnum::Splitter};

class AliensTest : public CombatTest
{
protected:
    /// What an alien's steps looked like on its way in, as degrees off the straight line to the planet.
    struct Flight
    {
        // The two start at opposite ends, so the first step replaces both.
        float straightest = 180;
        float widest = 0;
    };

    Flight WatchFlight(Alien& alien)
    {
        Flight flight;
        Vector2 last = PositionOf(alien);
        RunUntil(
            [&] {
                const Vector2 step = PositionOf(alien) - last;
                const Vector2 way = PositionOf(Homeworld()) - last;
                last = PositionOf(alien);
                // A step of no length has no direction; atan2 would call it 0 degrees and spoil
                // the straightest value.
                if (step == Vector2(0))
                    return false;
                const float across = std::abs(way.x * step.y - way.y * step.x);
                // The cross and dot products give the angle whatever the lengths: for a way of (0,
                // -10), a step of (0, -1) gives atan2(0, 10), 0 degrees, and a step of (1, 0)
                // gives atan2(10, 0), 90 degrees.
                const float degrees = glm::degrees(std::atan2(across, glm::dot(way, step)));
                flight = {std::min(flight.straightest, degrees), std::max(flight.widest, degrees)};
                return alien.IsInAttackRange();
            },
            300, "an alien to arrive");
        return flight;
    }

    /// A splitter of one hit point that will have this many children.
    Alien& SpawnSplitter(int children)
    {
        DifficultyTuning().AlienSplittedCount = children;
        Tuning(AlienTypeEnum::Splitter).Health = LaserDamage;
        Alien& splitter = Spawn(AlienTypeEnum::Splitter, Sky);
        // Drops the splitter itself from the list, so that what is found there later are its
        // children.
        spawned.clear();
        return splitter;
    }

    void CrashIntoPlanet(Alien& alien)
    {
        alien.SetSpeed(1000);
        RunUntilGone(alien);
    }
};

TEST_F(AliensTest, EveryOrdinaryKindFliesAsItsNameSaysAndHurtsThePlanet)
{
    for (const AlienTypeEnum type : OrdinaryKinds)
    {
        SCOPED_TRACE(KeyOf(type));
        Alien& alien = Spawn(type, Sky + Vector2(100, 200), /*holdStill=*/false);
        EXPECT_EQ(alien.AlienType(), type);
        EXPECT_NE(alien.AlienClass(), AlienClassEnum::Boss);

        const Flight flight = WatchFlight(alien);
        // The spiral has to stay more than 5 degrees off at every step, the sidestepping kind has
        // to show both extremes, and the rest may not stray by 2.
        if (type == AlienTypeEnum::SpiralMovement)
            EXPECT_GT(flight.straightest, 5);
        else if (type == AlienTypeEnum::SpecialMovement)
            EXPECT_TRUE(flight.straightest < 2 && flight.widest > 88) << "It flies straight between its sidesteps";
        else
            EXPECT_LT(flight.widest, 2);

        RunUntilGone(alien);
        EXPECT_LT(Homeworld().Health(), Homeworld().MaxHealth());
        EXPECT_FLOAT_EQ(Homeworld().Health(), Homeworld().MaxHealth() - alien.Damage());
        // Negative damage heals, so that the next kind meets a planet at full health.
        Homeworld().ApplyDamage(nullptr, -Homeworld().MaxHealth());
    }
    // Each kind was spawned once, so a higher number would mean children.
    EXPECT_EQ(spawned.size(), OrdinaryKinds.size()) << "What was never shot must not split";
}

TEST_F(AliensTest, TheOrdinaryKindsDieInStepAndFollowTheDifficulty)
{
    const Alien& duck = Spawn(AlienTypeEnum::SittingDuck, Sky, /*holdStill=*/false);
    for (const AlienTypeEnum type : OrdinaryKinds)
    {
        SCOPED_TRACE(KeyOf(type));
        Alien& alien = Spawn(type, Sky, /*holdStill=*/false);

        // Kills by one shot count together only when their explosions end in the same frame.
        EXPECT_EQ(alien.ExplodingDuration(), duck.ExplodingDuration());
        EXPECT_GT(alien.SpeedDelta, 0);
        // Only the duck may be slower than twice the duck's speed.
        EXPECT_EQ(alien.Speed() < 2 * duck.Speed(), type == AlienTypeEnum::SittingDuck);
        CurrentLevel().OnAlienDisabled(alien);
    }
}

TEST_F(AliensTest, ABuffedAlienOutlastsTheShotThatKillsAPlainOne)
{
    const Alien& plain = Spawn(AlienTypeEnum::BasicNoSplit, Sky - Vector2(150, 0));
    const Alien& buffed = Spawn(AlienTypeEnum::BasicBuffed, Sky + Vector2(150, 0));
    CurrentGame().Overrides->GetBulletOverrides(BulletTypes::Laser)->Damage.reset();

    Shoot(Sky);
    EXPECT_FALSE(plain.IsLiving());
    ASSERT_TRUE(buffed.IsLiving());
    for (int shot = 0; shot < 10 && buffed.IsLiving(); ++shot)
        Shoot(Sky);
    EXPECT_FALSE(buffed.IsLiving());
}

TEST_F(AliensTest, APartialShieldCoversOneAxisWhichEachLifeDrawsAnew)
{
    Tuning(AlienTypeEnum::PartiallyShielded).Health = 100;
    Alien& alien = Spawn(AlienTypeEnum::PartiallyShielded, Sky);
    std::set<bool> drawn;
    // Were both axes equally likely, twelve lives would show only one of them once in 2048 runs.
    for (int life = 0; life < 12; ++life)
    {
        Respawn(alien, Sky);
        // A new life draws its speed again, so the alien has to be stopped after each respawn.
        alien.SetSpeed(0);
        RunFor(1);
        const bool isVertical = alien.Shields.at(0).As<PartialShield>()->IsVertical;
        drawn.insert(isVertical);

        const Vector2 covered = isVertical ? Vector2(1, 0) : Vector2(0, 1);
        Shoot(Sky, covered);
        Shoot(Sky, -covered);
        EXPECT_EQ(alien.Health(), 100);

        RunFor(1); // The shield swells for a moment when it repels.
        // Swapping the two parts turns (1, 0) into (0, 1), the axis that the shield leaves open.
        Shoot(Sky, {covered.y, covered.x});
        EXPECT_EQ(alien.Health(), 100 - LaserDamage);
    }
    EXPECT_EQ(drawn.size(), 2U);
}

TEST_F(AliensTest, ASpirallingAlienStillCurvesAfterManyLives)
{
    Alien& alien = Spawn(AlienTypeEnum::SpiralMovement, Sky);
    for (int life = 0; life < 20; ++life)
        Respawn(alien, Sky);
    EXPECT_GT(WatchFlight(alien).straightest, 5);
}

TEST_F(AliensTest, EachLifeDrawsItsSpeedFromTheSameRange)
{
    Tuning(AlienTypeEnum::Basic).Speed = 100;
    Difficulty().AlienSpeedMultiplier = 2;
    Alien& alien = Spawn(AlienTypeEnum::Basic, Sky);
    alien.SpeedDelta = 10;

    std::set<float> speeds;
    for (int life = 0; life < 8; ++life)
    {
        Respawn(alien, Sky);
        // A speed of 100, give or take 10, times 2 lies between 180 and 220.
        EXPECT_NEAR(alien.Speed(), 200, 20);
        speeds.insert(alien.Speed());
    }
    EXPECT_GT(speeds.size(), 4U);

    alien.SpeedDelta = 0;
    Respawn(alien, Sky);
    // With no delta the tuned speed is taken as it is: 100, without the multiplier of 2.
    EXPECT_EQ(alien.Speed(), 100);
}

TEST_F(AliensTest, NothingOfOneLifeReachesTheNext)
{
    Alien& alien = Spawn(AlienTypeEnum::FullyShielded, Sky);
    Shield& shield = *alien.Shields.at(0);
    const float health = alien.Health();
    const float shieldHealth = shield.Health();

    // It loses its shield, is hit and slowed, and shrinks to nothing in its attack.
    Tuning(AlienTypeEnum::FullyShielded).Health = 100;
    Respawn(alien, Sky);
    alien.SetSpeed(0);
    shield.ApplyDamage(nullptr, shieldHealth);
    RunFor(1);
    Shoot(Sky);
    ASSERT_EQ(alien.Health(), 100 - LaserDamage);
    alien.ApplyEffect(Alien::EffectTypeEnum::Slowdown, 1000);
    CrashIntoPlanet(alien);
    EXPECT_EQ(alien.Wave(), nullptr);
    EXPECT_EQ(alien.Target(), nullptr);

    // Clearing the tuned health brings back the alien's own, which the next life has to start
    // with.
    Tuning(AlienTypeEnum::FullyShielded).Health.reset();
    Respawn(alien, Sky);
    alien.SetSpeed(0);
    RunFor(1.1);
    EXPECT_TRUE(alien.IsLiving());
    EXPECT_EQ(alien.Health(), health);
    EXPECT_EQ(alien.Owner().LocalScale(), Vector3(1));
    EXPECT_EQ(alien.DestroyedByBulletType, std::nullopt);
    EXPECT_THAT(alien.Owner().FindChild("effects")->Children(), testing::IsEmpty());
    EXPECT_EQ(shield.Health(), shieldHealth);
    // The health only stays the same if the shield is standing again and takes the shot.
    Shoot(Sky);
    EXPECT_EQ(alien.Health(), health);

    const float planetHealth = Homeworld().Health();
    alien.SetSpeed(400);
    // A slowdown left over from the last life would show here as a lower speed.
    EXPECT_EQ(alien.Speed(), 400);
    RunUntilGone(alien);
    EXPECT_EQ(Homeworld().Health(), planetHealth - alien.Damage());
}

TEST_F(AliensTest, AnAttackEndsWithTheLifeItBeganIn)
{
    Alien& alien = Spawn(AlienTypeEnum::BasicNoSplit, Sky);
    alien.SetSpeed(Homeworld().Radius());
    alien.Attack();
    Respawn(alien, Sky);
    RunFor(1.5);
    EXPECT_TRUE(alien.IsLiving());
    EXPECT_EQ(Homeworld().Health(), Homeworld().MaxHealth());
}

TEST_F(AliensTest, ASplittersChildrenFlyOutToACircleBeforeTheyApproach)
{
    const Alien& splitter = SpawnSplitter(3);
    const int expected = CurrentLevel().Stage()->TotalAliensCount();
    Shoot(Sky);
    Step();
    ASSERT_EQ(spawned.size(), 3U);
    EXPECT_EQ(CurrentLevel().Stage()->TotalAliensCount(), expected + 3);

    const float radius = glm::distance(Vector2(spawned[0]->ZoomInPosition()), Sky);
    // The circle's radius may be anywhere from 1 to 2 times the splitter's, with 0.01 to spare for
    // rounding.
    EXPECT_NEAR(radius, 1.5F * splitter.Radius, 0.5F * splitter.Radius + 0.01F);
    for (std::size_t index = 0; index < 3; ++index)
    {
        const auto& child = *spawned[index].As<AlienBasic>();
        const float side = glm::distance(child.ZoomInPosition(), spawned[(index + 1) % 3]->ZoomInPosition());
        // Three points spread evenly on a circle form a triangle whose sides are the radius times
        // the root of 3, so a radius of 10 would give 17.32.
        EXPECT_NEAR(side, radius * std::sqrt(3.0F), 0.1);
        EXPECT_EQ(child.Owner().FindChild("sprite")->Get<Image>().Sprite(), child.SplittedSprite.Get());
        EXPECT_EQ(StateOf(child), "ZoomIn");
        // With no speed of its own, a child stays at the end of its flight out, where it is
        // measured a second later.
        spawned[index]->SetSpeed(0);
    }

    RunFor(1);
    for (const Ref<Alien>& child : spawned)
    {
        EXPECT_NEAR(glm::distance(child->Owner().Position(), child->ZoomInPosition()), 0, 0.01);
        EXPECT_EQ(StateOf(*child), "Approach Target");
    }
}

TEST_F(AliensTest, ABasicAlienSplitsByItsOddsButNeverAsAChild)
{
    DifficultyTuning().AlienSplittedCount = 1;
    Tuning(AlienTypeEnum::Basic).Health = LaserDamage;
    auto& alien = dynamic_cast<AlienBasic&>(Spawn(AlienTypeEnum::Basic, Sky));
    EXPECT_THAT(alien.SplitterProbability, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Inactive ones are included, since a child may be an object that was waiting unused. At 1 the
    // odds become certain.
    for (AlienBasic* each : FindAllInScenes<AlienBasic>(Search::IncludeInactive))
        each->SplitterProbability = 1;

    const auto childrenOf = [this](Alien& parent) {
        parent.SetSpeed(0);
        RunFor(1);
        spawned.clear();
        Shoot(PositionOf(parent));
        RunUntilGone(parent);
        // Returned as a copy, so the next call can clear the list without emptying this one.
        return spawned;
    };

    Respawn(alien, Sky);
    const std::vector<Ref<Alien>> children = childrenOf(alien);
    ASSERT_EQ(children.size(), 1U);
    // The child's odds are 1 as well, so only being a child can keep it whole.
    EXPECT_THAT(childrenOf(*children[0]), testing::IsEmpty());

    // The same object in a life of its own is no longer a child, so it splits.
    Respawn(*children[0], Sky);
    EXPECT_EQ(childrenOf(*children[0]).size(), 1U);
}

TEST_F(AliensTest, AWoundedSplitterSplitsAtThePlanetUnlessTheWoundWasCharged)
{
    DifficultyTuning().AlienSplittedCount = 2;
    Tuning(AlienTypeEnum::Splitter).Health = 100;
    for (const bool isCharged : {true, false})
    {
        Alien& splitter = Spawn(AlienTypeEnum::Splitter, Sky);
        spawned.clear();
        // Both rounds get the plain shot, and the charged one comes before it, so a later plain
        // wound does not bring the split back.
        if (isCharged)
            ShootCharged(Sky);
        Shoot(Sky);
        CrashIntoPlanet(splitter);
        EXPECT_EQ(spawned.size(), isCharged ? 0U : 2U);
    }
}

TEST_F(AliensTest, AWildSplitCountIsHeldWithinBounds)
{
    for (const auto& [asked, got] : {std::pair(-5, 0), std::pair(2'000'000'000, Alien::MaxSpawnedAtOnce)})
    {
        SpawnSplitter(asked);
        const int expected = CurrentLevel().Stage()->TotalAliensCount();
        Shoot(Sky);
        Step(2);
        EXPECT_EQ(std::ssize(spawned), got);
        // The count grows by what was really spawned, while the difficulty goes on reporting the
        // number asked for.
        EXPECT_EQ(CurrentLevel().Stage()->TotalAliensCount(), expected + got);
        EXPECT_EQ(Difficulty().AlienSplittedCount(), asked);
    }
}

TEST_F(AliensTest, AShotExploderTakesItsRowWithItAndTheKillsAreScored)
{
    Tuning(AlienTypeEnum::Exploder).Health = LaserDamage;
    Tuning(AlienTypeEnum::BasicNoSplit).Health = LaserDamage;
    Spawn(AlienTypeEnum::Exploder, Sky);
    const Alien& left = Spawn(AlienTypeEnum::BasicNoSplit, Sky - Vector2(280, 0));
    const Alien& right = Spawn(AlienTypeEnum::BasicNoSplit, Sky + Vector2(280, 0));
    const Alien& above = Spawn(AlienTypeEnum::BasicNoSplit, Sky + Vector2(280, 200));

    Shoot(Sky, {0, 1});
    RunUntilNoBulletIsLeft();
    EXPECT_FALSE(left.IsRunning() || right.IsRunning());
    EXPECT_TRUE(above.IsRunning() && above.IsLiving());
    EXPECT_EQ(GameScore(), 30);
}

TEST_F(AliensTest, AnExploderGoesOffAtThePlanetOnlyWhenItWasHitInThisLife)
{
    Tuning(AlienTypeEnum::Exploder).Health = 100;
    Alien& exploder = Spawn(AlienTypeEnum::Exploder, Sky);
    // This one hit belongs to the first round; the respawn at the end of that round leaves the
    // second without any.
    Shoot(Sky);
    for (const bool wasHit : {true, false})
    {
        // Bullets from before must be gone, because a laser bullet found after the crash is taken
        // as the sign that the exploder went off.
        RunUntilNoBulletIsLeft();
        CrashIntoPlanet(exploder);
        EXPECT_EQ(FindInScenes<LaserBullet>() != nullptr, wasHit);
        Respawn(exploder, Sky);
    }
}

} // namespace

} // namespace Ravelmor
