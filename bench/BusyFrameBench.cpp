// A whole frame of the real level at its busiest, through real GL: a boss, 60 aliens, ten explosions and the HUD.

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/Wave.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "content/Content.h"
#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Core/Random.h"
#include "platform/Graphics/Renderer.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Scene/Destroy.h"
#include "tests/driver/GameDriver.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace Ravelmor
{

namespace
{

/// Keeps the sky full. The aliens hold their places, so that the planet lasts, and each explosion gives way to a
/// new one before it has faded.
class BusyLevel
{
public:
    BusyLevel()
    {
        // Nothing is drawn while the level settles; the one drawn frame at the end keeps the costs
        // of a first drawing out of the measurement.
        Renderer::Current().SetSkippingFrames(true);
        StartRun();
        SpawnCrowd();
        // At 0.025 a frame this is 5 seconds of play and 100 explosions, so each of the ten slots
        // has been filled ten times before measuring starts.
        for (int frame = 0; frame < SettlingFrames; ++frame)
            RunFrame();
        Renderer::Current().SetSkippingFrames(false);
        RunFrame();
    }

    GlesDevice& Device() const { return _device; }

    void RunFrame()
    {
        if (++_frames % FramesPerExplosion == 0)
        {
            // The slots take turns: frame 2 fills slot 1, frame 18 slot 9, frame 20 slot 0 and
            // frame 22 slot 1 again. An explosion thus lasts 20 frames, or 0.5 seconds.
            Ref<SceneObject>& oldest = _explosions.at(_frames / FramesPerExplosion % _explosions.size());
            Destroy(oldest.Get());
            oldest = Explode();
        }
        _runtime.RunFrame(FrameLength);

        // Off screen a swap waits for nothing, so without this the drawing itself would go unmeasured.
        _device.Finish();
    }

private:
    static constexpr double FrameLength = 0.025;
    static constexpr int SettlingFrames = 200;
    static constexpr std::size_t FramesPerExplosion = 2;
    static constexpr int Columns = 10;
    static constexpr int Rows = 6;

    void StartRun()
    {
        Content::Start(Content::Edition::Production);
        Press("Skip");
        GamePrefs::Write(PrefsKeys::TutorialHand, true);
        Press("New Game");
        // Keeps the wave from adding aliens of its own to the crowd.
        GameDriver::CurrentLevel().Stage()->CurrentWave()->SetSwitchedOn(false);
        GameDriver::CurrentGame().Weapons->AddAllWeapons();
    }

    void Press(std::string_view button)
    {
        constexpr int Patience = 200;
        // A frame runs before the first try, and another after each failed one. After 200 failed
        // tries it gives up, so a missing button cannot hang the benchmark.
        for (int frame = 0; frame == 0 || !GameDriver::TryTap(button); ++frame)
        {
            if (frame == Patience)
                throw Exception("There is no button " + std::string(button));
            _runtime.RunFrame(FrameLength);
        }
        _runtime.RunFrame(FrameLength);
        _runtime.RunFrame(FrameLength);
    }

    void SpawnCrowd()
    {
        using enum AlienTypeEnum;
        constexpr std::array Kinds{Basic,         BasicBuffed,       SpecialMovement, SpiralMovement,
                                   FullyShielded, PartiallyShielded, Exploder,        Splitter};
        RavelmorLevel& level = GameDriver::CurrentLevel();
        // The loop ends only because `OnAlienDisabled` takes the alien off the list.
        while (!level.Aliens().empty())
            level.OnAlienDisabled(*level.Aliens().back());
        for (int index = 0; index < Columns * Rows; ++index)
        {
            // Ten to a row: index 37 is column 7, row 3, so it stands at (60 + 7 * 66, 420 + 3 *
            // 80) = (522, 660). The division must stay an integer one.
            const Vector2 place = Vector2(60, 420) + Vector2(index % Columns, index / Columns) * Vector2(66, 80);
            _crowd.emplace_back(level.AlienSpawner().SpawnAlien(Kinds.at(index % Kinds.size()), place));
        }
        // Left out of `_crowd`, so it keeps its speed and `Explode` does not pick it.
        Alien& boss = level.AlienSpawner().SpawnAlien(Boss04, Vector2(360, 1000));
        // One frame runs first, so that a speed the aliens set in it cannot replace the 0 given
        // below.
        _runtime.RunFrame(FrameLength);
        for (const Ref<Alien>& alien : _crowd)
            alien->SetSpeed(0);

        // Left to itself, it would add to the crowd.
        for (SpawnAliensActivity* spawner : boss.Owner().FindAllInChildren<SpawnAliensActivity>())
            spawner->SpawnData.TotalCount = 0;
    }

    /// The explosion of one of the crowd, where that one is.
    SceneObject& Explode() const
    {
        // The index must stay below 60, the size of the crowd, and the alien it picks must still
        // exist.
        const Alien& alien = *_crowd[Random().Range(0, Columns * Rows)];
        SceneObject& explosion = alien.OnDestroyEffectObjects.front()->Instantiate();
        explosion.SetPosition(alien.Owner().Position());
        return explosion;
    }

    Olvane::Testing::TemporaryFolder _store;
    // Its local time is a constant, so that runs do not differ by the time of day.
    Runtime _runtime{{.resourcePath = RAVELMOR_RESOURCE_DIR, .persistentDataPath = _store.Path(), .localTimeTicks = [] {
                          return 1;
                      }}};
    GlesDevice& _device = GlesDevice::InstallOffscreen({720, 1280});
    std::vector<Ref<Alien>> _crowd;
    std::array<Ref<SceneObject>, 10> _explosions;
    std::size_t _frames = 0;
};

void BusyFrame(benchmark::State& state)
{
    // Built before the timed loop, so starting and settling are not measured.
    BusyLevel level;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        level.RunFrame();
        drawCalls = std::max(drawCalls, level.Device().DrawCallCount());
    }
    state.counters["draw_calls"] = drawCalls;
    // Read after the last frame, so a crowd that shrank on the way shows up.
    state.counters["aliens"] = static_cast<double>(GameDriver::CurrentLevel().Aliens().size());
}

BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Ravelmor
