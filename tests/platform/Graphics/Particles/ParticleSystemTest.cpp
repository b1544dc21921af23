/*
 * Runs particle systems for known times and compares the quads they would draw with values worked
 * out by hand. Some tests advance one system directly, which needs no frames, while others step
 * the engine to involve the scene, the time scale and activation. The rest checks that emission
 * depends on elapsed time and not on frames, and that it leaves the heap and the game's random
 * numbers alone.
 */
#include "platform/Graphics/Particles/ParticleSystem.h"

#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Scene/SceneObject.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

class ParticleSystemTest : public EngineTest
{
protected:
    static ParticleSystem& Emitter(const ParticleSettings& settings)
    {
        return SceneObject::Create("Emitter").Add<ParticleSystem>(settings);
    }

    static std::vector<SpriteQuad> QuadsOf(const ParticleSystem& system)
    {
        std::vector<SpriteQuad> quads;
        system.ForEachQuad([&](const SpriteQuad& quad) { quads.push_back(quad); });
        return quads;
    }
};

TEST_F(ParticleSystemTest, AParticleFollowsItsSettingsOverItsLife)
{
    ParticleSystem& system = Emitter({.burst = 1,
                                      .direction = 90,
                                      .spread = 0,
                                      .lifetime = 2,
                                      .speed = 100,
                                      .drag = 2,
                                      .size = 10,
                                      .aspect = 3,
                                      .sizeOverLife = {0, 4, 0},
                                      .colorOverLife = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0}),
                                      .spin = 20,
                                      .alignToVelocity = true});

    system.Advance(0.5F);

    // At 0.5 of 2 seconds a quarter of the life is over. With drag the height is 100 x (1 - e^-1)
    // / 2 = 31.606. The size factor is halfway from 0 to 4, so the height is 10 x 2 = 20 and the
    // width three times that. The rotation is the heading of 90 plus 20 x 0.5, and the alpha has
    // lost a quarter.
    const SpriteQuad quad = QuadsOf(system).at(0);
    EXPECT_NEAR(quad.center.x, 0, 0.001);
    EXPECT_NEAR(quad.center.y, 31.606, 0.001);
    EXPECT_EQ(quad.size, Vector2(60, 20));
    EXPECT_FLOAT_EQ(quad.rotation, 100);
    EXPECT_FLOAT_EQ(quad.color.a, 0.75F);
}

TEST_F(ParticleSystemTest, TheCountDoesNotDependOnTheLengthOfTheSteps)
{
    const struct
    {
        ParticleSettings settings;
        float time;
        std::size_t count;
    } cases[] = {
        {{.burst = 5, .delay = 1}, 0.9F, 0},
        {{.burst = 5, .delay = 1}, 1.9F, 5},
        {{.burst = 5}, 1.1F, 0},
        {{.burst = 2, .rate = 10, .duration = 0.5F, .lifetime = 9}, 3, 7},
        {{.rate = 10, .looping = true, .lifetime = 2}, 30, 20},
        {{.burst = 3, .duration = 1, .looping = true, .lifetime = 2.5F}, 10.25F, 9},
    };
    // One long step has to give the same count as 400 short ones. In the last case, for example,
    // bursts of 3 come each second and live 2.5 seconds, so at 10.25 those from 8, 9 and 10 are
    // left, which makes 9.
    for (const auto& test : cases)
        for (const int steps : {1, 400})
        {
            ParticleSystem& system = Emitter(test.settings);
            for (int step = 0; step < steps; ++step)
                system.Advance(test.time / static_cast<float>(steps));
            EXPECT_EQ(QuadsOf(system).size(), test.count) << "at " << test.time << " in " << steps;
        }
}

TEST_F(ParticleSystemTest, ShapesBoundWhereParticlesAreBorn)
{
    const std::pair<EmitterShape, bool (*)(Vector2)> cases[] = {
        {EmitterShape::Circle(10), [](Vector2 point) { return glm::length(point) <= 10.001F; }},
        {EmitterShape::Ring(10), [](Vector2 point) { return std::abs(glm::length(point) - 10) < 0.001F; }},
        {EmitterShape::Line(20), [](Vector2 point) { return std::abs(point.x) <= 10 && point.y == 0; }},
    };
    for (const auto& [shape, holds] : cases)
    {
        ParticleSystem& system = Emitter({.burst = 200, .shape = shape});
        // A step of zero gives birth to the burst without moving it, so the quads show the
        // birthplaces.
        system.Advance(0);
        float leftmost = 0;
        for (const SpriteQuad& quad : QuadsOf(system))
        {
            EXPECT_TRUE(holds(quad.center));
            leftmost = std::min(leftmost, quad.center.x);
        }
        // With 200 particles some must lie near the left edge at -10; a shape that bunched them in
        // the middle would pass the bounds above but fail here.
        EXPECT_LT(leftmost, -8);
    }
}

TEST_F(ParticleSystemTest, ANegativeOutwardSpeedDrawsARingIn)
{
    ParticleSystem& system =
        Emitter({.burst = 8, .shape = EmitterShape::Ring(100), .spread = 0, .outward = true, .speed = -100});
    // Moving inwards at 100 for 0.75 seconds leaves 25 of the radius of 100.
    system.Advance(0.75F);

    ASSERT_EQ(QuadsOf(system).size(), 8U);
    for (const SpriteQuad& quad : QuadsOf(system))
        EXPECT_NEAR(glm::length(quad.center), 25, 0.01);
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheEmitterWasAtItsFirstStep)
{
    for (const auto& [space, expectedX] : {std::pair{ParticleSpace::World, 100}, {ParticleSpace::Local, 200}})
    {
        ParticleSystem& system = Emitter({.burst = 1, .spread = 0, .speed = 40, .space = space});
        system.Owner().SetPosition({100, 0, 0});
        system.Owner().SetRotation(90);
        // The particle is born in this step, after the emitter was moved and turned, so it starts
        // from x = 100. Turned by 90 degrees, its speed of 40 carries it up by 1 in a frame of
        // 0.025 seconds. The later move to 200 takes only the local particle along.
        Step();
        system.Owner().SetPosition({200, 0, 0});

        EXPECT_NEAR(QuadsOf(system).at(0).center.x, expectedX, 0.001);
        EXPECT_NEAR(QuadsOf(system).at(0).center.y, 1, 0.001);
    }
}

TEST_F(ParticleSystemTest, ItIsAliveFromPlayUntilTheLastParticleWithinReachDies)
{
    ParticleSystem& parent = Emitter({.burst = 1, .lifetime = 0.2F, .playOnEnable = false});
    // The object in between has no particle system, so playing and asking with children have to
    // reach past it.
    parent.Owner().CreateChild("Between").CreateChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.rate = 20, .looping = true, .playOnEnable = false});
    EXPECT_FALSE(parent.IsAlive(Reach::WithChildren));

    parent.Play();
    EXPECT_TRUE(parent.IsAlive(Reach::ThisOnly));
    RunFor(0.5);
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive(Reach::ThisOnly));

    Time::SetScale(0);
    // With time standing still the smoke can't age, so it is still alive after two seconds of
    // frames. Advancing the parent by hand ignores the scale and takes the smoke along to its end.
    RunFor(2);
    EXPECT_TRUE(parent.IsAlive(Reach::WithChildren));
    parent.Advance(1);
    EXPECT_FALSE(parent.IsAlive(Reach::WithChildren));
}

TEST_F(ParticleSystemTest, DisablingClearsItAndEnablingStartsAfresh)
{
    ParticleSystem& system = Emitter({.burst = 4});
    Step();
    system.Owner().SetActive(false);
    // Playing an inactive system has no effect, and enabling it later gives one new burst of 4 and
    // not 8.
    system.Play();
    EXPECT_FALSE(system.IsAlive(Reach::ThisOnly));

    system.Owner().SetActive(true);
    Step();
    EXPECT_EQ(QuadsOf(system).size(), 4U);
}

TEST_F(ParticleSystemTest, EmittingNeitherAllocatesNorTouchesTheGamesGenerator)
{
    Emitter({.burst = 9, .rate = 70, .duration = 0.3F, .looping = true, .lifetime = {0.5F, 1}, .speed = {1, 2}});
    Random().Seed(5);
    // The first frames may allocate while buffers are set up, so the count starts after them.
    Step(2);
    const std::size_t before = AllocationCount();

    RunFor(10);

    EXPECT_EQ(AllocationCount(), before);
    // The game's generator still gives its first number for seed 5, so the particles drew theirs
    // from somewhere else.
    EXPECT_EQ(Random().Value(), RandomGenerator(5).Value());
}

} // namespace
} // namespace Olvane::Testing
