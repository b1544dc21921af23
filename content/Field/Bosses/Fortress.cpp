/*
 * Builds the first boss: a round hull inside a turning ring of four shield plates, with a state
 * machine that holds one activity for escorts and a list of batches for lost plates.
 */
#include "Scripts/Game/Alien/AI/Boss01FSM.h"
#include "Scripts/Game/Alien/AlienBoss01.h"
#include "content/Field/Bosses/BossParts.h"
#include "content/Field/Bosses/Bosses.h"
#include "platform/Animation/Animated.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/CircleCollider.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Color FortressAmber = Rgb(0xFFB028);

void AddOrbitingPlates(SceneObject& root, const DataNode& data)
{
    // Only this child turns, once in 14 seconds, and the plates follow as its children while the
    // hull keeps its own motion.
    SceneObject& orbit = root.CreateChild("orbit");
    PlayOnEnable(orbit, "orbit", [](AnimationClip& clip) {
        clip.Animate(Animated::Rotation(), {{0, 0}, {14, 360}}).Loop();
    });
    for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F})
    {
        SceneObject& plate = orbit.CreateChild("plate");
        // Plates reach 95 to either side, and their inner edge is 91 from the centre, so adjoining
        // corners overlap and close the ring. Change the 118 and the box size together.
        plate.SetLocalPosition(Rotated({0, 118}, angle));
        plate.SetLocalRotation(angle);
        plate.Add<BoxCollider>().SetSize({190, 54});
        DressShield(AddTuned<Shield>(plate, data), "shields/bossPlate", Rgb(0xFFD080), Depth::BossShield);
    }
}

} // namespace

void BuildFortress(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss01>(root, {"bosses/boss01", FortressAmber, Idle::Hover}, {280, 280});
    MarkAs(root, HitTags::Alien, HitLayers::Alien);
    // Reads the radius that `AddBoss` has just loaded, so it cannot move above that call.
    root.Add<CircleCollider>().SetRadius(boss.Radius);
    AddOrbitingPlates(root, data["Shield"]);

    auto& machine = AddBossMind<Boss01FSM>(boss, data);
    machine.SpawnAliensActivity = AddActivity<SpawnAliensActivity>(boss, data, "Escorts");
    // The list keeps the order of the data, with one child object for each batch.
    for (const DataNode& batch : data["Batches"].Elements())
        machine.SpawnAliensOnShieldDiedActivity.emplace_back(
            AddTuned<SpawnAliensActivity>(root.CreateChild("Batch"), batch));
}

} // namespace Ravelmor::Content
