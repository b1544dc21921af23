/*
 * Builds the Templates of the ordinary aliens from one shared recipe. Each entry of the table at
 * the end gives a key, a look and, for some kinds, a finishing step. When a Template builds its
 * object, the recipe looks up that object's name in the data file, tunes the alien, then adds
 * collider, hull, effects and activities, and runs the finishing step last. The key therefore ties
 * the table to the data: the two have to agree.
 */
#include "content/Field/Aliens.h"

#include "Scripts/Game/Alien/AI/AlienFSM.h"
#include "Scripts/Game/Alien/AI/ApproachTargetActivity.h"
#include "Scripts/Game/Alien/AI/AttackTargetActivity.h"
#include "Scripts/Game/Alien/AI/RetreatActivity.h"
#include "Scripts/Game/Alien/AlienBasic.h"
#include "Scripts/Game/Alien/AlienExploder.h"
#include "Scripts/Game/Alien/AlienShielded.h"
#include "Scripts/Game/Alien/AlienSittingDuck.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/Shield/PartialShield.h"
#include "content/Field/Bullets.h"
#include "content/Field/Effects.h"
#include "content/Field/Hull.h"
#include "platform/Physics/BoxCollider.h"

namespace Ravelmor::Content
{

namespace
{

// Adds the same three activities to every ordinary alien and hands each to the state machine. The
// kinds differ only in the numbers that `data` holds under these names.
void AddOrdinaryMind(Alien& alien, const DataNode& data)
{
    auto& machine = alien.Owner().Add<AlienFSM>();
    machine.ApproachTargetActivity = AddActivity<ApproachTargetActivity>(alien, data, "Approach");
    machine.AttackTargetActivity = AddActivity<AttackTargetActivity>(alien, data, "Attack");
    machine.RetreatActivity = AddActivity<RetreatActivity>(alien, data, "Retreat");
}

/// The Template of an alien of class `T`. `finish` adds what sets its kind apart.
template <class T = Alien>
Template& Ordinary(std::string_view key, HullLook look, std::function<void(T&, const DataNode&)> finish = {})
{
    // The look and the finishing step are copied into the builder, so it does not rely on this
    // function's arguments staying alive.
    return Template::Create(std::string(key), [look, finish](SceneObject& root) {
        const DataNode kinds = DataFile::Load("Data/aliens");
        const DataNode data = kinds[root.Name()];
        // The common numbers go in first and the kind's own are read over them, so an entry needs
        // to name only what differs. Both must be in place before the lines below use `Radius`.
        T& alien = AddTuned<T>(root, kinds["common"]);
        data["Alien"].ReadInto(alien);

        MarkAs(root, HitTags::Alien, HitLayers::Alien);
        // A square as wide as the alien's diameter: a radius of 40 gives a box of 80 by 80.
        root.Add<BoxCollider>().SetSize(Vector2(2 * alien.Radius));
        AddHull(alien, look, Depth::Alien);
        // The health bar is optional: a kind without this entry in its data gets none.
        if (data.Has("HealthBar"))
            AddHealthBar(root, alien.Radius + 20, data["HealthBar"]);
        alien.OnDestroyEffectObjects = {Effects::Explosion(look.accent, 0.9F), Effects::Explosion(look.accent, 1.05F)};
        alien.OnDestroyBigEffectObject = Effects::Explosion(look.accent, 1.45F);
        AddOrdinaryMind(alien, data);
        // Runs last, so a finishing step can rely on the tuned radius and the finished hull. It is
        // empty for kinds that need nothing more, hence the check.
        if (finish)
            finish(alien, data);
    });
}

// Returns a finishing step that keeps the two pointers, not copies of the text, so pass string
// literals or other strings that live as long as the step. The sprite for the split child is the
// same for every kind.
auto SplittingLike(const char* wholeSprite, const char* splitterSprite)
{
    return [=](AlienBasic& alien, const DataNode&) {
        alien.NormalSprite = Sprite::Find(wholeSprite);
        alien.SplitterSprite = Sprite::Find(splitterSprite);
        alien.SplittedSprite = Sprite::Find("aliens/splitChild");
    };
}

// The bubble's size is a fixed 60 here and does not follow the alien's `Radius`, so a change to
// the radius in the data may call for a change here.
void AddFullShield(AlienShielded& alien, const DataNode& data)
{
    AddBubble(alien, data["Shield"], "shields/bubble", 60, Rgb(0xD8B8FF), Depth::Shield);
}

/// Wider than the hull but not as tall, so that a ray from either flank meets the shield first and any other the hull.
void AddFlankShields(AlienShielded2& alien, const DataNode& data)
{
    auto& shield = AddTuned<PartialShield>(alien.Owner().CreateChild("shield"), data["Shield"]);
    // With a radius of 50 the box is 134 by 98, while the hull's is 100 by 100. The shield stands
    // out 17 units on either side and falls 1 unit short at the top and at the bottom.
    shield.Owner().Add<BoxCollider>().SetSize({2 * alien.Radius + 34, 2 * alien.Radius - 2});
    DressShield(shield, "shields/sideArcs", Rgb(0xFFF4B0), Depth::Shield);
}

// The laser is set in code rather than read from the data, which is why the data parameter has no
// name.
void ArmExploder(AlienExploder& alien, const DataNode&)
{
    alien.LaserTemplate = Bullets::ExploderLaser();
}

} // namespace

std::vector<Ref<Template>> OrdinaryAlienTemplates()
{
    // Entries without a class in angle brackets build a plain `Alien` and have no finishing step.
    // Where a step is given, the class must be named, and the step must accept that class.
    return {
        Ordinary<AlienSittingDuck>(AlienTypes::SittingDuck, {"aliens/sittingDuck", Rgb(0xDCF04C), Idle::Hover}),
        Ordinary(AlienTypes::BasicNoSplit, {"aliens/basicNoSplit", Rgb(0x5CF060)}),
        Ordinary<AlienBasic>(AlienTypes::Basic, {"aliens/basic", Rgb(0xFFA030)},
                             SplittingLike("aliens/basic", "aliens/basicSplitter")),
        Ordinary<AlienBasic>(AlienTypes::Splitter, {"aliens/splitter", Rgb(0xFF7C9C), Idle::Pulse},
                             SplittingLike("aliens/splitter", "aliens/splitter")),
        Ordinary(AlienTypes::BasicBuffed, {"aliens/basicBuffed", Rgb(0xFF4A48), Idle::Hover}),
        Ordinary(AlienTypes::SpecialMovement, {"aliens/specialMovement", Rgb(0xFF54D0)}),
        Ordinary(AlienTypes::SpiralMovement, {"aliens/spiralMovement", Rgb(0x94FF38), Idle::Spin}),
        Ordinary<AlienExploder>(AlienTypes::Exploder, {"aliens/exploder", Rgb(0xFF6420), Idle::Spin}, ArmExploder),
        Ordinary<AlienShielded2>(AlienTypes::PartiallyShielded,
                                 {"aliens/partiallyShielded", Rgb(0xFFE23C), Idle::Hover}, AddFlankShields),
        Ordinary<AlienShielded>(AlienTypes::FullyShielded, {"aliens/fullyShielded", Rgb(0xB47CFF), Idle::Pulse},
                                AddFullShield),
    };
}

} // namespace Ravelmor::Content
