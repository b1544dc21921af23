/*
 * Traces damage from a bullet to health, and from lost health to explosion, death or a broken
 * shield. Objects are built from authored JSON, hit directly through OnBulletHit without any
 * physics, and stepped only where time matters. Two shared bullets, a plain one of damage 1 and a
 * charged one of damage 2, supply the numbers in most checks.
 */
#include "Scripts/Bullet/AreaBullet.h"
#include "Scripts/Bullet/Laser2Bullet.h"
#include "Scripts/Game/Alien/AlienBoss04.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/Shield/Shield.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/UI/Image.h"
#include "tests/Scripts/Authoring.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

class DamageTest : public Olvane::Testing::EngineTest
{
protected:
    template <class T>
    static T& Make(std::string_view json)
    {
        return BuildObject([json](SceneObject& root) { AddAuthored<T>(root, json); }).template Get<T>();
    }

    static Shield& AddShield(SceneObject& object, std::string_view json)
    {
        // The image, collider and clip player go on before the Shield. The clip lasts 1, so it is
        // still playing when a test looks right after a hit.
        object.Add<Image>();
        object.Add<BoxCollider>();
        object.Add<ClipPlayer>().AddClip(AnimationClip::Create("repel").LastFor(1));
        return AddAuthored<Shield>(object, json);
    }

    static Shield& MakeShield(std::string_view json)
    {
        return BuildObject([json](SceneObject& root) { AddShield(root, json); }).Get<Shield>();
    }

    LaserBullet& laser = Make<LaserBullet>(R"({"Damage": 1})");
    Laser2Bullet& charged = Make<Laser2Bullet>(R"({"Damage": 2})");
};

TEST_F(DamageTest, HealthStaysWithinItsBoundsAndTheFatalHitIsTheSource)
{
    auto& object = Make<BaseObject>(R"({"Health": 5, "Laser2DamageFactor": 1.5})");
    std::vector<BaseObject*> sources;
    object.Exploding.Subscribe([&](BaseObject& /*object*/, BaseObject* source) { sources.push_back(source); });

    // The area bullet takes nothing here despite its damage of 100; the laser then brings 5 down
    // to 4, and negative damage heals, but only up to the authored 5.
    object.OnBulletHit(Make<AreaBullet>(R"({"Damage": 100})"));
    object.OnBulletHit(laser);
    EXPECT_EQ(object.Health(), 4);
    object.ApplyDamage(nullptr, -50);
    EXPECT_EQ(object.Health(), 5);

    // The factor makes a charged hit 2 * 1.5 = 3: health goes from 5 to 2, then stops at 0 instead
    // of -1. Neither the healing nor the hit that follow revive the object or explode it again.
    object.OnBulletHit(charged);
    object.OnBulletHit(charged);
    object.ApplyDamage(nullptr, -1);
    object.OnBulletHit(laser);
    EXPECT_EQ(object.Health(), 0);
    EXPECT_THAT(sources, testing::ElementsAre(&charged));
}

TEST_F(DamageTest, ALifetimeLeadsThroughTheExplosionToDeathAndDeactivationUndoesIt)
{
    auto& mortal = Make<BaseObject>(R"({"Health": 1, "LifeTime": 0.49, "ExplodingDuration": 0.49})");
    auto& fleeting = Make<BaseObject>(R"({"Health": 1, "LifeTime": 0})");
    auto& lasting = Make<BaseObject>(R"({"Health": 1})");
    int deaths = 0;
    mortal.Died.Subscribe([&] { ++deaths; });

    // The checks on the mortal object fall after 19, 39 and 49 frames. With frames of 0.025 each
    // 0.49 lasts about 20, so life ends near frame 20 and the explosion near 40.
    Step(2);
    EXPECT_EQ(fleeting.LifeState(), LifeStateEnum::Dead);
    Step(17);
    EXPECT_EQ(mortal.LifeState(), LifeStateEnum::Alive);
    Step(20);
    EXPECT_EQ(mortal.LifeState(), LifeStateEnum::Exploding);
    Step(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(lasting.IsLiving());

    // Deactivation restores both the life state and the authored lifetime, so the object can live
    // again.
    mortal.Owner().SetActive(false);
    EXPECT_TRUE(mortal.IsLiving());
    EXPECT_FLOAT_EQ(mortal.LifeTime(), 0.49F);
}

TEST_F(DamageTest, AShieldIsHurtOnlyByAChargedHitWhileItIsOnAndVulnerable)
{
    struct Case
    {
        const char* shield;
        Bullet& bullet;
        float healthLeft;
        bool repels;
    };
    // Repelling and being hurt exclude each other: a plain laser or an invulnerable shield gives a
    // repel and no loss, a charged hit costs 5 - 2 = 3 without one. A shield that is off does
    // neither.
    const Case cases[] = {
        {R"({"Health": 5, "IsTurnedOn": true})", laser, 5, true},
        {R"({"Health": 5, "IsTurnedOn": true})", charged, 3, false},
        {R"({"Health": 5, "IsTurnedOn": false})", charged, 5, false},
        {R"({"Health": 5, "IsTurnedOn": true, "Invulnerable": true})", charged, 5, true},
    };
    for (const Case& c : cases)
    {
        Shield& shield = MakeShield(c.shield);
        shield.OnBulletHit(c.bullet);
        EXPECT_EQ(shield.Health(), c.healthLeft) << c.shield;
        EXPECT_EQ(shield.Owner().Get<ClipPlayer>().IsPlaying(), c.repels) << c.shield;
    }
}

TEST_F(DamageTest, ABrokenShieldGoesOffAndStaysOff)
{
    Shield& shield = MakeShield(R"({"Health": 2, "IsTurnedOn": true})");
    shield.OnBulletHit(charged);
    Step();
    // Health is already 0, so this request must have no effect, even a frame later.
    shield.TurnOn();
    Step();

    EXPECT_FALSE(shield.IsTurnedOn());
    EXPECT_FALSE(shield.Owner().Get<Collider>().IsSwitchedOn());
    EXPECT_FALSE(shield.Owner().Get<Image>().IsSwitchedOn());
}

TEST_F(DamageTest, TheLastBossIsReachedThroughItsSecondArmAndRegrowsOnlyBoth)
{
    std::array<Ref<Arm>, 2> arms;
    auto& boss = BuildObject([&](SceneObject& root) {
                     root.Add<Animator>().AddRestState("hit");
                     AddShield(root.CreateChild("Shield"), R"({"Health": 1})");
                     for (Ref<Arm>& arm : arms)
                     {
                         arm = AddAuthored<Arm>(root.CreateChild("Arm"), R"({"Health": 1})");
                         arm->StateImage = arm->Owner().Add<Image>();
                     }
                     AddAuthored<AlienBoss04>(root, R"({"Health": 10})").SetArms(*arms[0], *arms[1]);
                 }).Get<AlienBoss04>();

    // One lost arm neither hurts the boss nor lets it regrow, so this first Regenerate changes
    // nothing.
    arms[0]->OnBulletHit(charged);
    boss.Regenerate();
    EXPECT_FALSE(arms[0]->IsLiving());
    EXPECT_EQ(boss.Health(), 10);

    // With the other arm gone, the hit that destroys this one also reaches the boss: 10 - 1 = 9.
    arms[1]->OnBulletHit(laser);
    EXPECT_EQ(boss.Health(), 9);
    EXPECT_FALSE(boss.Shields[0]->IsTurnedOn());

    Step();
    boss.Regenerate();
    EXPECT_TRUE(arms[0]->IsLiving() && arms[1]->StateImage->IsSwitchedOn());

    // In the second round the last hit is the charged one, and its full damage of 2 goes through
    // although the arm had only 1 health: 9 - 2 = 7. This time the shield is on afterwards.
    arms[0]->OnBulletHit(laser);
    arms[1]->OnBulletHit(charged);
    EXPECT_EQ(boss.Health(), 7);
    EXPECT_TRUE(boss.Shields[0]->IsTurnedOn());
}

} // namespace

} // namespace Ravelmor
