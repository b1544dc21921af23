/*
 * Builds the four bosses, each through a function that fills in the root object of its Template.
 * All of them start with `AddBoss`, which tunes the boss from the data and gives it hull, health
 * bar and dying animation. The builder then adds the colliders, shields and weapons of its own
 * boss, and `AddBossMind` or `AddShieldCycle` adds the state machine with its activities. The
 * order matters, because later steps read numbers such as `Radius` that the data has set.
 */
#include "Scripts/Game/Alien/AI/Boss01FSM.h"
#include "Scripts/Game/Alien/AI/Boss02FSM.h"
#include "Scripts/Game/Alien/AI/Boss03CanAttackActivity.h"
#include "Scripts/Game/Alien/AI/Boss03FSM.h"
#include "Scripts/Game/Alien/AI/Boss04FSM.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AI/PatrolActivity.h"
#include "Scripts/Game/Alien/AI/RetreatActivity.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/AlienBoss01.h"
#include "Scripts/Game/Alien/AlienBoss02.h"
#include "Scripts/Game/Alien/AlienBoss03.h"
#include "Scripts/Game/Alien/AlienBoss04.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/Alien/InvulnerablePart.h"
#include "content/Field/Aliens.h"
#include "content/Field/Effects.h"
#include "content/Field/Hull.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

// Each boss's accent colour, used for its hull and its final explosion. The magenta also colours
// the beam, and the red also colours the arms' regrowth and explosions.
constexpr Color FortressAmber = Rgb(0xFFB028);
constexpr Color CarrierGreen = Rgb(0x62F050);
constexpr Color LanceMagenta = Rgb(0xFF44CC);
constexpr Color OverlordRed = Rgb(0xFF3C48);

// Finds the entry by the object's name, so it works only on a root that bears the boss's key, not
// on one of its children.
DataNode BossData(const SceneObject& root)
{
    return DataFile::Load("Data/bosses")[root.Name()];
}

// Flashes and shakes the child named "sprite". Each track ends on the value it starts with, so the
// loop of 0.18 seconds repeats without a jump.
void BuildDeathThroes(AnimationClip& clip)
{
    clip.Animate("sprite", Animated::Flash(), {{0, 0.7F}, {0.09F, 0}, {0.18F, 0.7F}})
        .Animate("sprite", Animated::Rotation(), {{0, -3}, {0.09F, 3}, {0.18F, -3}})
        .Loop();
}

/// What every boss has. Its batches spread across the width of its rectangle.
template <class T>
T& AddBoss(SceneObject& root, const HullLook& look, Vector2 size)
{
    const DataNode data = BossData(root);
    // The common numbers come first and the boss's own replace them. The radius and the duration
    // used further down are final only after both reads.
    T& boss = AddTuned<T>(root, DataFile::Load("Data/bosses")["common"]);
    data["Alien"].ReadInto(boss);
    // This size serves the layout and the health bar. It is not a collider: each builder adds its
    // own, often smaller.
    root.Add<LayoutRect>().SetSizeDelta(size);
    AddHull(boss, look, Depth::Boss);
    // Half the height plus a margin of 22: a boss 280 tall has its bar at 162.
    AddHealthBar(root, size.y / 2 + 22, data["HealthBar"]);

    boss.OnDestroyEffectObjects = {Effects::Cataclysm(look.accent, boss.Radius, boss.ExplodingDuration())};
    // The animator is fetched, not added, so it must exist by now; keep this after `AddHull`. The
    // clip holds nothing that belongs to one boss, so all of them can share it.
    auto& animator = root.Get<Animator>().AddState("dying", AnimationClip::Shared("death throes", BuildDeathThroes));
    // The lambda refers to the component itself and not to a local variable, so the reference
    // stays good after this function returns.
    boss.Exploding.Subscribe(&animator, [&animator] { animator.Play("dying"); });
    return boss;
}

// Adds what every boss's machine needs and returns it, so that the caller can fill in the rest.
// The "Machine" entry is optional; without it the machine keeps its defaults.
template <class Machine>
Machine& AddBossMind(Alien& boss, const DataNode& data)
{
    auto& machine = boss.Owner().Add<Machine>();
    if (data.Has("Machine"))
        data["Machine"].ReadInto(machine);
    machine.PatrolActivity = AddActivity<PatrolActivity>(boss, data, "Patrol");
    machine.RetreatActivity = AddActivity<RetreatActivity>(boss, data, "Retreat");
    return machine;
}

// For bosses whose shield goes off and on around a batch. The machine type must have all four of
// the activity fields set here. Nothing is returned, as this completes the machine.
template <class Machine>
void AddShieldCycle(Alien& boss, const DataNode& data)
{
    auto& machine = AddBossMind<Machine>(boss, data);
    machine.SpawnAliensLoopActivity = AddActivity<SpawnAliensActivity>(boss, data, "Escorts");
    machine.SpawnAlienBatchActivity = AddActivity<SpawnAliensActivity>(boss, data, "Batch");
    machine.TurnOnShieldsActivity = AddActivity<RepeatingActivity>(boss, data, "ShieldsOn");
    machine.TurnOffShieldsActivity = AddActivity<RepeatingActivity>(boss, data, "ShieldsOff");
}

void AddOrbitingPlates(SceneObject& root, const DataNode& data)
{
    // The plates hang from a child of their own, so turning it carries them round without turning
    // the boss.
    SceneObject& orbit = root.CreateChild("orbit");
    PlayOnEnable(orbit, "orbit", [](AnimationClip& clip) {
        // One full turn takes 14 seconds. As 360 degrees looks the same as 0, the loop shows no
        // seam.
        clip.Animate(Animated::Rotation(), {{0, 0}, {14, 360}}).Loop();
    });
    for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F})
    {
        SceneObject& plate = orbit.CreateChild("plate");
        // Position and rotation use the same angle, so each plate keeps its long side across the
        // line from the centre. A plate covers distances from 91 to 145 (118 less and plus 27) and
        // reaches 95 to either side. As 95 is more than 91, neighbours overlap by 4 units at the
        // corners and the ring has no gap. A shorter plate or a wider orbit would open one.
        plate.SetLocalPosition(Rotated({0, 118}, angle));
        plate.SetLocalRotation(angle);
        plate.Add<BoxCollider>().SetSize({190, 54});
        DressShield(AddTuned<Shield>(plate, data), "shields/bossPlate", Rgb(0xFFD080), Depth::BossShield);
    }
}

/// Hides behind four plates that only a charged shot breaks, and answers each loss with a batch.
void BuildFortress(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss01>(root, {"bosses/boss01", FortressAmber, Idle::Hover}, {280, 280});
    MarkAs(root, HitTags::Alien, HitLayers::Alien);
    // The radius comes from the data, so this must follow `AddBoss`.
    root.Add<CircleCollider>().SetRadius(boss.Radius);
    AddOrbitingPlates(root, data["Shield"]);

    auto& machine = AddBossMind<Boss01FSM>(boss, data);
    machine.SpawnAliensActivity = AddActivity<SpawnAliensActivity>(boss, data, "Escorts");
    // Each batch gets a child and an activity of its own, in the order of the data. An empty list
    // leaves the boss without an answer to a lost plate.
    for (const DataNode& batch : data["Batches"].Elements())
        machine.SpawnAliensOnShieldDiedActivity.emplace_back(
            AddTuned<SpawnAliensActivity>(root.CreateChild("Batch"), batch));
}

/// Must drop its bubble to launch a batch; a charged shot only brings the bubble back early.
void BuildCarrier(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss02>(root, {"bosses/boss02", CarrierGreen, Idle::Hover}, {260, 250});
    MarkAs(root, HitTags::Alien, HitLayers::Alien);
    // Smaller than the rectangle of 260 by 250, so shots can pass the outer parts of the picture
    // when the bubble is down.
    root.Add<BoxCollider>().SetSize({210, 130});
    AddBubble(boss, data["Shield"], "shields/bossBubble", 130, Rgb(0xB0FFA0), Depth::BossShield);
    AddShieldCycle<Boss02FSM>(boss, data);
}

// Makes the two parts of the beam, a flash at the muzzle and the ray itself, and hands both to the
// boss. Both start switched off, so neither shows until it is switched on.
void AddDrainingBeam(AlienBoss03& boss)
{
    Image& flash = AddLight(boss.Owner(), "flash", "effects/flash", Rgb(0xFFA0E8), {230, 230}, Depth::Effect);
    flash.Owner().SetLocalPosition(Vector2(0, -50));
    flash.SetSwitchedOn(false);
    PlayOnEnable(flash.Owner(), "beam flash", [](AnimationClip& clip) {
        clip.Animate(Animated::Scale(), {{0, 0.8F}, {0.1F, 1.1F}, {0.2F, 0.8F}}).Loop();
    });
    boss.AttackBeamFlashImage = flash;

    // The last stop repeats the magenta with no opacity, so the far end fades out without changing
    // its hue.
    const Gradient colors{{0, Rgb(0xFFC0F0)}, {0.3F, LanceMagenta}, {0.85F, LanceMagenta}, {1, Rgb(0xFF44CC, 0)}};
    LineRenderer& beam = AddRay(boss.Owner().CreateChild("beam"), 64, colors, Depth::Effect);
    beam.SetSwitchedOn(false);
    PlayOnEnable(beam.Owner(), "beam throb", [](AnimationClip& clip) {
        // The throb takes 0.14 seconds and the flash 0.2, so the two pulse out of step.
        clip.Animate(RayWidth(), {{0, 0.7F}, {0.07F, 1.1F}, {0.14F, 0.7F}}).Loop();
    });
    boss.AttackBeamLineRenderer = beam;
}

/// Open to a hit only while its beam drains the planet, and a hit is also what stops the beam.
void BuildLance(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss03>(root, {"bosses/boss03", LanceMagenta, Idle::Hover}, {260, 260});
    MarkAs(root, HitTags::Alien, HitLayers::Alien);
    root.Add<BoxCollider>().SetSize({160, 190});
    AddBubble(boss, data["Shield"], "shields/bossBubble", 132, Rgb(0xFFA8E8), Depth::BossShield);
    AddDrainingBeam(boss);

    auto& machine = AddBossMind<Boss03FSM>(boss, data);
    machine.SpawnAliensActivity = AddActivity<SpawnAliensActivity>(boss, data, "Escorts");
    machine.TimeToAttackActivity = AddActivity<IntervalTimerActivity>(boss, data, "TimeToAttack");
    machine.CanAttackActivity = AddActivity<Boss03CanAttackActivity>(boss, data, "CanAttack");
    // Links the attack check to the timer, so both activities must have been added and assigned
    // before this line.
    machine.CanAttackActivity->RemainingTimeToAttack = machine.TimeToAttackActivity;
    machine.AttackActivity = AddActivity<RepeatingActivity>(boss, data, "Attack");
}

// Gives the arm two particle systems, one for damage and one for growing back. Neither plays when
// the arm is enabled; they wait to be started. The wound loops once it is running.
void AddArmParticles(Arm& arm)
{
    ParticleSettings wound = Effects::Sparks(Palette::Fire, 0, 260);
    wound.rate = 22;
    wound.looping = true;
    wound.playOnEnable = false;
    arm.DamagedPS = AddParticles(arm.Owner(), "wound", std::move(wound));
    arm.DamagedPS->Owner().SetLocalPosition(Vector2(16, 14));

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
    // The left arm sits at (-120, -25) with a horizontal scale of 1, the right one at (120, -25)
    // with -1. The artwork is thus that of the left arm, and children added to the right arm are
    // mirrored with it, so their offsets need no sign of their own.
    object.SetLocalPosition(Vector2(120 * side, -25));
    object.SetLocalScale({-side, 1, 1});
    MarkAs(object, HitTags::Arm, HitLayers::Alien);
    object.Add<BoxCollider>().SetSize({104, 130});

    auto& arm = AddTuned<Arm>(object, data);
    AddSprite(object, "stump", "bosses/boss04ArmWreck", Depth::BehindBoss);
    // Only the claw becomes the arm's state image. The stump is a sprite apart, which stays when
    // the claw is changed or hidden.
    arm.StateImage = AddSprite(object, "claw", "bosses/boss04Arm", Depth::BehindBoss);
    PlayOnEnable(arm.StateImage->Owner(), "claw", [](AnimationClip& clip) {
        // Swings the claw 4 degrees to either side in 1.8 seconds. The animation is on the claw's
        // own object, so the arm's collider and the stump keep still.
        clip.Animate(Animated::Rotation(), {{0, -4}, {0.9F, 4, Easing::SineInOut}, {1.8F, -4, Easing::SineInOut}})
            .Loop();
    });
    AddArmParticles(arm);
    arm.Exploding.Subscribe(&object, [&object] { Effects::PlayAt(Effects::Explosion(OverlordRed, 1.45F), object); });
    return arm;
}

/// Its hull stops every shot. It is hurt only by the shot that fells its second arm, and both then grow back.
void BuildOverlord(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss04>(root, {"bosses/boss04", OverlordRed, Idle::Hover}, {420, 250});
    // C++ does not fix which of the two calls runs first, so nothing may depend on the order of
    // the arms among the root's children. `side` alone decides which is which.
    boss.SetArms(AddArm(root, data["Arm"], -1), AddArm(root, data["Arm"], 1));

    // The root gets neither a tag nor a collider here, unlike the other bosses' roots. The hull's
    // collider sits on this child, so that it can have a tag and a layer different from the arms'.
    SceneObject& armour = root.CreateChild("armour");
    MarkAs(armour, HitTags::Invulnerable, HitLayers::Invulnerable);
    armour.Add<BoxCollider>().SetSize({130, 180});
    armour.Add<InvulnerablePart>();

    SceneObject& barrier = root.CreateChild("barrier");
    barrier.SetLocalPosition(Vector2(0, -8));
    barrier.Add<LayoutRect>().SetSizeDelta({470, 290});
    // Large enough to enclose everything that can be hit: the arms reach 172 to either side (120
    // plus 52) and the barrier 210. Vertically it spans -128 to 112, while the armour spans -90 to
    // 90. Check this again when an arm is moved or enlarged.
    barrier.Add<BoxCollider>().SetSize({420, 240});
    DressShield(AddTuned<Shield>(barrier, data["Shield"]), "shields/bossBarrier", Rgb(0xFFA0A0), Depth::BossShield);
    AddShieldCycle<Boss04FSM>(boss, data);
}

} // namespace

// Each Template takes the boss's key as its name, and `BossData` later uses that name to find the
// numbers.
std::vector<Ref<Template>> BossTemplates()
{
    return {Template::Create(std::string(AlienTypes::Boss01), BuildFortress),
            Template::Create(std::string(AlienTypes::Boss02), BuildCarrier),
            Template::Create(std::string(AlienTypes::Boss03), BuildLance),
            Template::Create(std::string(AlienTypes::Boss04), BuildOverlord)};
}

} // namespace Ravelmor::Content
