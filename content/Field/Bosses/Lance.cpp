/*
 * Assembles one boss on the given object: tuning data and hull first, then bubble shield and beam,
 * and last the state machine with its activities. BuildLance hands the boss its flash and ray, and
 * hands the machine the activities it is to run. Each activity sits on a child of its own, tuned
 * by the data's entry of the same name if there is one.
 */
#include "Scripts/Game/Alien/AI/Boss03CanAttackActivity.h"
#include "Scripts/Game/Alien/AI/Boss03FSM.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AlienBoss03.h"
#include "content/Field/Bosses/BossParts.h"
#include "content/Field/Bosses/Bosses.h"
#include "platform/Animation/Animated.h"
#include "platform/Physics/BoxCollider.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Color LanceMagenta = Rgb(0xFF44CC);

void AddDrainingBeam(AlienBoss03& boss)
{
    Image& flash = AddLight(boss.Owner(), "flash", "effects/flash", Rgb(0xFFA0E8), {230, 230}, Depth::Effect);
    flash.Owner().SetLocalPosition(Vector2(0, -50));
    // The flash and the beam both start switched off; their clips loop for as long as their
    // objects are active.
    flash.SetSwitchedOn(false);
    PlayOnEnable(flash.Owner(), "beam flash", [](AnimationClip& clip) {
        clip.Animate(Animated::Scale(), {{0, 0.8F}, {0.1F, 1.1F}, {0.2F, 0.8F}}).Loop();
    });
    boss.AttackBeamFlashImage = flash;

    const Gradient colors{{0, Rgb(0xFFC0F0)}, {0.3F, LanceMagenta}, {0.85F, LanceMagenta}, {1, Rgb(0xFF44CC, 0)}};
    LineRenderer& beam = AddRay(boss.Owner().CreateChild("beam"), 64, colors, Depth::Effect);
    beam.SetSwitchedOn(false);
    PlayOnEnable(beam.Owner(), "beam throb", [](AnimationClip& clip) {
        // The factor works on the width of 64, so the beam throbs between 44.8 and 70.4. Ending on
        // the starting value keeps the loop from jumping.
        clip.Animate(RayWidth(), {{0, 0.7F}, {0.07F, 1.1F}, {0.14F, 0.7F}}).Loop();
    });
    boss.AttackBeamLineRenderer = beam;
}

} // namespace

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
    // Has to follow the line that sets TimeToAttackActivity, or an empty reference would be passed
    // on.
    machine.CanAttackActivity->RemainingTimeToAttack = machine.TimeToAttackActivity;
    machine.AttackActivity = AddActivity<RepeatingActivity>(boss, data, "Attack");
}

} // namespace Ravelmor::Content
