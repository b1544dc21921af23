/*
 * Builds the second boss: a hull with a box collider, a bubble around it, and the state machine
 * that turns the shield off and on.
 */
#include "Scripts/Game/Alien/AI/Boss02FSM.h"
#include "Scripts/Game/Alien/AlienBoss02.h"
#include "content/Field/Bosses/BossParts.h"
#include "content/Field/Bosses/Bosses.h"
#include "platform/Physics/BoxCollider.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Color CarrierGreen = Rgb(0x62F050);

} // namespace

void BuildCarrier(SceneObject& root)
{
    const DataNode data = BossData(root);
    auto& boss = AddBoss<AlienBoss02>(root, {"bosses/boss02", CarrierGreen, Idle::Hover}, {260, 250});
    MarkAs(root, HitTags::Alien, HitLayers::Alien);
    // Narrower and much lower than the 260 by 250 rectangle, so the edges of the picture do not
    // stop a shot.
    root.Add<BoxCollider>().SetSize({210, 130});
    AddBubble(boss, data["Shield"], "shields/bossBubble", 130, Rgb(0xB0FFA0), Depth::BossShield);
    AddShieldCycle<Boss02FSM>(boss, data);
}

} // namespace Ravelmor::Content
