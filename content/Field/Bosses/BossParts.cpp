/*
 * Holds the parts of boss building that do not depend on the boss's class. `DressBoss` works on a
 * boss already added to its object, finds its numbers by the object's name and gives it hull,
 * health bar and dying animation.
 */
#include "content/Field/Bosses/BossParts.h"

#include "content/Field/Effects.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

// Both tracks end where they begin, so the shaking and flashing loop smoothly every 0.18 seconds.
void BuildDeathThroes(AnimationClip& clip)
{
    clip.Animate("sprite", Animated::Flash(), {{0, 0.7F}, {0.09F, 0}, {0.18F, 0.7F}})
        .Animate("sprite", Animated::Rotation(), {{0, -3}, {0.09F, 3}, {0.18F, -3}})
        .Loop();
}

} // namespace

DataNode BossData(const SceneObject& root)
{
    return DataFile::Load("Data/bosses")[root.Name()];
}

void DressBoss(Alien& boss, const HullLook& look, Vector2 size)
{
    SceneObject& root = boss.Owner();
    const DataNode data = BossData(root);
    // Shared numbers first, then the boss's own on top. Everything below that uses the radius or
    // the duration relies on both reads.
    DataFile::Load("Data/bosses")["common"].ReadInto(boss);
    data["Alien"].ReadInto(boss);
    root.Add<LayoutRect>().SetSizeDelta(size);
    AddHull(boss, look, Depth::Boss);
    AddHealthBar(root, size.y / 2 + 22, data["HealthBar"]);

    boss.OnDestroyEffectObjects = {Effects::Cataclysm(look.accent, boss.Radius, boss.ExplodingDuration())};
    // Expects an animator on the root already, so this has to stay below `AddHull`.
    auto& animator = root.Get<Animator>().AddState("dying", AnimationClip::Shared("death throes", BuildDeathThroes));
    boss.Exploding.Subscribe(&animator, [&animator] { animator.Play("dying"); });
}

} // namespace Ravelmor::Content
