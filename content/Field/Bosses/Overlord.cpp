/*
 * Assembles a boss with two arms, an invulnerable core and a barrier around the lot, each on a
 * child with its own collider. The arms are built first and handed to the boss, then the armour
 * and the barrier are added, and the shield cycle comes last. Each arm carries its own particles
 * and explosion.
 */
#include "Scripts/Game/Alien/AI/Boss04FSM.h"
#include "Scripts/Game/Alien/AlienBoss04.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/Alien/InvulnerablePart.h"
#include "content/Field/Bosses/BossParts.h"
#include "content/Field/Bosses/Bosses.h"
#include "content/Field/Effects.h"
#include "platform/Animation/Animated.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Color OverlordRed = Rgb(0xFF3C48);

void AddArmParticles(Arm& arm)
{
    // A count of 0 leaves out the burst, so the wound is a steady stream of 22 sparks a second
    // once something starts it.
    ParticleSettings wound = Effects::Sparks(Palette::Fire, 0, 260);
    wound.rate = 22;
    wound.looping = true;
    wound.playOnEnable = false;
    arm.DamagedPS = AddParticles(arm.Owner(), "wound", std::move(wound));
    arm.DamagedPS->Owner().SetLocalPosition(Vector2(16, 14));

    // The negative speed turns the outward direction round: the 30 sparks start on a ring of
    // radius 110 and rush in to the arm. Without spread they keep to the radius.
    ParticleSettings regrowth = Effects::Sparks(OverlordRed, 30, -420);
    regrowth.shape = EmitterShape::Ring(110);
    regrowth.outward = true;
    regrowth.spread = 0;
    regrowth.playOnEnable = false;
    arm.RegeneratePS = AddParticles(arm.Owner(), "regrowth", std::move(regrowth));
}

/// `side` is -1 for the left arm and 1 for the right one, which is its mirror image.
Arm& AddArm(SceneObject& root, const DataNode& data, float side)
{
    SceneObject& object = root.CreateChild(side < 0 ? "leftArm" : "rightArm");
    // The claw is drawn for the left side. The right arm's x scale of -1 mirrors its children too,
    // so the wound at x 16 lands at -104 on the left and 104 on the right.
    object.SetLocalPosition(Vector2(120 * side, -25));
    object.SetLocalScale({-side, 1, 1});
    MarkAs(object, HitTags::Arm, HitLayers::Alien);
    object.Add<BoxCollider>().SetSize({104, 130});

    auto& arm = AddTuned<Arm>(object, data);
    AddSprite(object, "stump", "bosses/boss04ArmWreck", Depth::BehindBoss);
    arm.StateImage = AddSprite(object, "claw", "bosses/boss04Arm", Depth::BehindBoss);
    PlayOnEnable(arm.StateImage->Owner(), "claw", [](AnimationClip& clip) {
        clip.Animate(Animated::Rotation(), {{0, -4}, {0.9F, 4, Easing::SineInOut}, {1.8F, -4, Easing::SineInOut}})
            .Loop();
    });
    AddArmParticles(arm);
    arm.Exploding.Subscribe(&object, [&object] { Effects::PlayAt(Effects::Explosion(OverlordRed, 1.45F), object); });
    return arm;
}

} // namespace

void BuildOverlord(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss04>(root, {"bosses/boss04", OverlordRed, Idle::Hover}, {420, 250});
    // C++ leaves open which argument is evaluated first, so nothing may count on the left arm
    // being the earlier child.
    boss.SetArms(AddArm(root, data["Arm"], -1), AddArm(root, data["Arm"], 1));

    SceneObject& armour = root.CreateChild("armour");
    MarkAs(armour, HitTags::Invulnerable, HitLayers::Invulnerable);
    // Half of 130 is 65, while the arms' boxes begin at 120 - 52 = 68, so the armour stops just
    // short of them.
    armour.Add<BoxCollider>().SetSize({130, 180});
    armour.Add<InvulnerablePart>();

    SceneObject& barrier = root.CreateChild("barrier");
    barrier.SetLocalPosition(Vector2(0, -8));
    // The picture is 25 larger than the collider on every side.
    barrier.Add<LayoutRect>().SetSizeDelta({470, 290});
    barrier.Add<BoxCollider>().SetSize({420, 240});
    DressShield(AddTuned<Shield>(barrier, data["Shield"]), "shields/bossBarrier", Rgb(0xFFA0A0), Depth::BossShield);
    AddShieldCycle<Boss04FSM>(boss, data);
}

} // namespace Ravelmor::Content
