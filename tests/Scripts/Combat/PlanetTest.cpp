/*
 * Takes the home planet through stage changes, alien attacks and its own explosion, and checks
 * what each does to the planet and to the aliens around it. The tests place aliens by hand, set
 * their speed in round numbers and count time, so that expected distances and damage can be worked
 * out. DestroyPlanet ends the planet for the tests that look at what follows.
 */
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "tests/Scripts/Combat/CombatTest.h"

namespace Ravelmor
{

namespace
{

class PlanetTest : public CombatTest
{
protected:
    void DestroyPlanet()
    {
        Kill(Homeworld());
        Step();
    }
};

TEST_F(PlanetTest, EachStageBringsTheNextLookAndFullHealthScaledOnce)
{
    Planet& planet = Homeworld();
    // Divides the multiplier out before it is replaced. Scaling again at each stage would show as
    // 6.25 times the authored health at the second stage instead of 2.5.
    const float authored = planet.MaxHealth() / Difficulty().PlanetHealthMultiplier;
    Difficulty().PlanetHealthMultiplier = 2.5F;
    planet.PlanetSizeMultiplier = 3;
    planet.PlanetSprites.resize(3);

    // Pairs a stage index with a sprite index. With three sprites, stage 3 comes round to sprite
    // 0.
    for (const auto& [stage, look] : {std::pair(0, 0), std::pair(2, 2), std::pair(3, 0)})
    {
        planet.ApplyDamage(nullptr, 1);
        planet.SetPlanet(*Stages().Stages[stage]);
        EXPECT_FLOAT_EQ(planet.Health(), authored * 2.5F);
        EXPECT_EQ(planet.MaxHealth(), planet.Health());
        EXPECT_EQ(planet.PlanetImage->Sprite(), planet.PlanetSprites[look].Get());
        EXPECT_EQ(planet.PlanetImage->Owner().Get<LayoutRect>().SizeDelta(), planet.PlanetSprites[look]->Size() * 3.0F);
    }
}

TEST_F(PlanetTest, AnAttackLastsAsLongAsSinkingInTakesAtTheSpeedItBeganWith)
{
    // At one radius per second sinking in takes 1 s, and at a quarter of that speed 4 s. The
    // slowdown is over long before then, so 4 s holds only if the starting speed is kept.
    for (const auto& [isSlowed, seconds] : {std::pair(false, 1.0), std::pair(true, 4.0)})
    {
        Alien& alien = Spawn(AlienTypeEnum::BasicNoSplit, Sky);
        const float health = Homeworld().Health();
        alien.SetSpeed(Homeworld().Radius());
        if (isSlowed)
            alien.ApplyEffect(Alien::EffectTypeEnum::Slowdown, 0.2F);
        alien.Owner().SetPosition({PositionOf(Homeworld()) + Vector2(0, alien.AttackRange() - 1), 0});

        RunFor(seconds - 0.1);
        EXPECT_EQ(Homeworld().Health(), health);
        RunFor(0.2);
        EXPECT_EQ(Homeworld().Health(), health - alien.Damage());
        RunUntilGone(alien);
    }
    EXPECT_EQ(GameScore(), 0);
}

TEST_F(PlanetTest, ItsExplosionTurnsAwayEveryoneButABossThatIsExplodingToo)
{
    Alien& left = Spawn(AlienTypeEnum::Basic, Sky - Vector2(100, 0));
    Alien& boss = Spawn(AlienTypeEnum::Boss02, Sky + Vector2(100, 0));
    Alien& dying = Spawn(AlienTypeEnum::Boss01, Sky);
    Kill(dying);
    left.SetSpeed(100);
    boss.SetSpeed(100);

    DestroyPlanet();
    EXPECT_EQ(StateOf(dying), "Exploding");
    Step(39);
    EXPECT_NEAR(glm::distance(PositionOf(left), Sky - Vector2(200, 0)), 0, 0.1);
    EXPECT_NEAR(glm::distance(PositionOf(boss), Sky + Vector2(200, 0)), 0, 0.1);
}

TEST_F(PlanetTest, AnAlienInThePoolNoLongerWatchesIt)
{
    for (const AlienTypeEnum type : {AlienTypeEnum::Basic, AlienTypeEnum::Boss03})
    {
        Alien& alien = Spawn(type, Sky);
        // Taken during the first life, so a life that leaves a subscription behind raises the
        // count.
        const std::size_t subscriptions = EventBase::TotalSubscriptions();
        for (int life = 0; life < 3; ++life)
            Respawn(alien, Sky);
        EXPECT_EQ(EventBase::TotalSubscriptions(), subscriptions) << KeyOf(type);
    }

    // The boss's escorts too, if it has had the time to launch any.
    for (const Ref<Alien>& alien : spawned)
        CurrentLevel().OnAlienDisabled(*alien);
    DestroyPlanet();
    for (const Ref<Alien>& alien : spawned)
        EXPECT_EQ(StateOf(*alien), "");
}

TEST_F(PlanetTest, AnAlienThatArrivesAfterItsEndHasNothingToFlyAt)
{
    DestroyPlanet();
    // Left free to move, since an alien held still would pass this check anyway.
    const Alien& alien = Spawn(AlienTypeEnum::Basic, Sky, /*holdStill=*/false);
    EXPECT_EQ(PositionOf(alien), Sky);
}

} // namespace

} // namespace Ravelmor
