/*
 * Measures what play costs and what it leaves behind. One suite counts allocations in frames where
 * nothing spawns, fires or dies, and finds those frames by comparing a census taken before and
 * after each step. The other plays whole runs and compares the objects, components and
 * subscriptions that remain after two runs with those after ten. In both, whatever legitimately
 * grows to a peak is dealt with first, by a crowded warm-up run in one and by emptying the pools
 * in the other.
 */
#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Weapon/Weapon.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/World.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/driver/GameTest.h"
#include "tests/support/BlindDevice.h"

#include <set>

namespace Ravelmor
{

namespace
{

/// The parameter says whether the frames are drawn.
class QuietFrameTest : public GameTest, public testing::WithParamInterface<bool>
{
protected:
    /// What changes when anything spawns, fires or dies: an alien, an effect, a beam or a wave, whose end may save.
    static auto Census()
    {
        // The particle systems are compared as a list and not by number, so an effect that takes
        // another's place still counts as a change.
        const auto& aliens = CurrentLevel().Aliens();
        return std::tuple(aliens.size(), std::ranges::count_if(aliens, [](auto& alien) { return alien->IsLiving(); }),
                          FindAllInScenes<ParticleSystem>(),
                          std::ranges::count_if(FindAllInScenes<LineRenderer>(), &LineRenderer::IsRunning),
                          CurrentLevel().Stage()->CurrentWave());
    }

    /// Starts a run, adds these aliens, charges a shot, and returns the quiet frames that allocated.
    std::vector<int> AllocatingFramesWith(const std::vector<AlienTypeEnum>& aliens)
    {
        Difficulty().PlanetHealthMultiplier = 100;
        StartNewGame();
        Roster().AddAllWeapons();

        // Fast enough to attack the planet within the time.
        Difficulty().AlienSpeedMultiplier = 1;
        for (const auto& [type, key] : AlienTypeKeys)
            CurrentGame().Overrides->GetAlienOverrides(key)->Speed = 120;
        for (const AlienTypeEnum type : aliens)
            CurrentLevel().AlienSpawner().SpawnAlien(type, Vector2(360, 1100));
        // The finger goes down before the first measured frame and is lifted only after the last,
        // so the touch is held and moving throughout.
        InputDriver::TouchDown({200, 600});
        Step(2);

        int quietFrames = 0;
        std::vector<int> allocatingFrames;
        for (int frame = 0; frame < 400; ++frame)
        {
            const auto census = Census();
            InputDriver::TouchMove({400, 700 + frame});
            // The census builds lists of its own, so the counter is read after the first census
            // and again before the second. In any other order the measuring itself would show up
            // as an allocation.
            const std::size_t before = Olvane::Testing::AllocationCount();
            Step();
            const bool hasAllocated = Olvane::Testing::AllocationCount() != before;
            // A frame in which something changed is dropped whether or not it allocated.
            if (Census() != census)
                continue;
            ++quietFrames;
            if (hasAllocated)
                allocatingFrames.push_back(frame);
        }
        // Without this floor a run in which nearly every frame changed something would return an
        // empty list and pass with hardly anything measured.
        EXPECT_GT(quietFrames, 80);

        InputDriver::TouchUp({200, 600});
        AbandonGame();
        return allocatingFrames;
    }
};

TEST_P(QuietFrameTest, AllocatesNothing)
{
    BootToMenu();
    if (GetParam())
        Olvane::Testing::BlindDevice::Install({720, 1280});

    using enum AlienTypeEnum;
    const std::vector ordinary{Basic,         BasicBuffed,       SpecialMovement, SpiralMovement,
                               FullyShielded, PartiallyShielded, Exploder,        Splitter};

    // Lists and pools grow to their peak and glyphs are rendered once, so the most crowded sky comes first.
    std::vector crowd{Boss01, Boss02, Boss03, Boss04};
    // Four bosses and four copies of the eight ordinary types make 36 aliens.
    for (int copy = 0; copy < 4; ++copy)
        crowd.insert(crowd.end(), ordinary.begin(), ordinary.end());
    // The result is dropped because this run is allowed to allocate. The measured runs must follow
    // in the same boot, to find the lists and pools already grown.
    AllocatingFramesWith(crowd);

    EXPECT_THAT(AllocatingFramesWith(ordinary), testing::IsEmpty());
    for (const AlienTypeEnum boss : {Boss01, Boss02, Boss03, Boss04})
        EXPECT_THAT(AllocatingFramesWith({boss}), testing::IsEmpty()) << *AlienTypeEnumConverter::ToString(boss);
}

INSTANTIATE_TEST_SUITE_P(, QuietFrameTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Drawn" : "Undrawn"; });

class ManyRunsTest : public GameTest
{
protected:
    // Names are kept in a multiset, so two objects of one name count as two, and a mismatch can
    // name what was left over.
    struct Leftovers
    {
        std::multiset<std::string> objects;
        std::size_t components = 0;
        std::size_t subscriptions = 0;
    };

    /// Meets every alien, fires every weapon, loses, tries again, and leaves in the thick of a fight.
    void PlayRun()
    {
        StartNewGame();
        Roster().AddAllWeapons();
        Fight();
        LoseGame();
        Press("Try Again");
        FinishStage();
        Press("Next");
        Fight();
        AbandonGame();
        Press("Leaderboard");
        Press("Back");
    }

    // Spawns one alien for each entry of AlienTypeKeys, charges the weapons that can be charged,
    // taps each weapon button that is found, and then swipes six times with a pause after each
    // shot.
    void Fight()
    {
        for (const auto& [type, key] : AlienTypeKeys)
            CurrentLevel().AlienSpawner().SpawnAlien(type, Vector2(360, 1000));
        RunFor(1);
        for (const Ref<Weapon>& weapon : Roster().Weapons)
            if (weapon->Charging)
                weapon->Charging->Charge(100);
        Step();
        for (const WeaponUI* button : FindAllInScenes<WeaponUI>())
            InputDriver::Tap(button->Owner().Position());
        for (int shot = 0; shot < 6; ++shot)
        {
            SwipeThrough({360, 600}, {360, 1000});
            RunFor(0.3);
        }
    }

    // Boots afresh before it plays, so each call counts only its own runs, and lets more time pass
    // after the last one so that what is still ending can end.
    Leftovers LeftoversOf(int runs)
    {
        BootToMenu();
        for (int run = 0; run < runs; ++run)
            PlayRun();
        RunFor(10);

        // These two pools grow to their peak.
        for (SceneObject* idle : SceneObjectPool::Instance()->Owner().Children())
            Destroy(idle);
        // The owner is destroyed and not just the source, or the empty object would still appear
        // among the names.
        for (AudioSource* source : FindAllInScenes<AudioSource>(Search::IncludeInactive))
            Destroy(&source->Owner());
        // Carries out the destruction asked for above without another frame, so that the pooled
        // objects are gone before anything is counted.
        PerEngine<World>().DestroyMarked();
        PerEngine<World>().ReleaseDestroyed();

        const auto components = FindAllInScenes<SceneComponent>(Search::IncludeInactive);
        // Roots come from two sides: climbing from the components reaches trees outside the active
        // scene, and the scene's own list adds trees that hold no component. The set keeps a tree
        // found both ways from being listed twice.
        std::set<const SceneObject*> roots;
        for (const SceneComponent* component : components)
            roots.insert(&RootOf(component->Owner()));
        for (const SceneObject* root : SceneManager::Current().ActiveScene().Roots())
            roots.insert(root);

        Leftovers leftovers{.components = components.size(), .subscriptions = EventBase::TotalSubscriptions()};
        for (const SceneObject* root : roots)
            ListTree(*root, leftovers.objects);
        return leftovers;
    }

private:
    static const SceneObject& RootOf(const SceneObject& object)
    {
        return object.Parent() != nullptr ? RootOf(*object.Parent()) : object;
    }

    // Adds the object's own name first and then goes down into its children, so one call on a root
    // covers its whole tree.
    static void ListTree(const SceneObject& object, std::multiset<std::string>& names)
    {
        names.insert(object.Name());
        for (const SceneObject* child : object.Children())
            ListTree(*child, names);
    }
};

// Two runs are the baseline, so whatever the first ones create once and keep is in both counts.
// Something left behind by each run shows up as eight more in the second count.
TEST_F(ManyRunsTest, TenLeaveNoMoreBehindThanTwo)
{
    const Leftovers afterTwo = LeftoversOf(2);
    const Leftovers afterTen = LeftoversOf(10);
    EXPECT_THAT(afterTen.objects, testing::ContainerEq(afterTwo.objects));
    EXPECT_EQ(afterTen.components, afterTwo.components);
    EXPECT_EQ(afterTen.subscriptions, afterTwo.subscriptions);
}

} // namespace

} // namespace Ravelmor
