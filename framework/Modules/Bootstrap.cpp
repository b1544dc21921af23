/*
 * Guards the modules at creation and again after each scene load, and runs the start-up sequence
 * once, on the first frame. That sequence is a set of routines started together, each sleeping for
 * its own delay: one for each intro, one that announces the end of the intros and one that loads
 * the scenes. They share no state that orders them, so only their delays decide what comes first.
 */
#include "framework/Modules/Bootstrap.h"

#include "framework/Components/SceneObjects/DontDestroy.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Game.h"
#include "framework/Modules/ModuleTypes.h"
#include "framework/Modules/PrefsStorage.h"
#include "platform/Scene/SceneManager.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Controls/EventSystem.h"

namespace Olvane::Engine
{
inline namespace Modules
{

namespace
{

template <class Module>
void RequireInScenes()
{
    if (FindInScenes<Module>() == nullptr)
        throw Exception(fmt::format("No {} found.", Type::Of<Module>().ShortName()));
}

void MarkToSurvive(SceneObject& object)
{
    if (object.Find<DontDestroy>() == nullptr)
        object.Add<DontDestroy>();
}

} // namespace

void Bootstrap::Serialize(Archive& archive)
{
    archive.Field("SceneNames", SceneNames);
    archive.Field("IntroStartTimes", IntroStartTimes);
    archive.Field("LastIntroDuration", LastIntroDuration);
    archive.Field("LoadScenesSimultaneously", LoadScenesSimultaneously);
}

void Bootstrap::OnAwaken()
{
    // Comes before the base class's hook so that the slots exist from then on. `PlayIntro` indexes
    // them by the position of the start time.
    _introActions.resize(IntroStartTimes.size());
    EnsureModules();
    SceneManager::Current().SceneLoaded.Subscribe(this, &Bootstrap::EnsureModules);
    BehaviourAwareSingleton::OnAwaken();
}

void Bootstrap::OnFrame()
{
    if (!std::exchange(_introsStarted, true))
        StartIntrosAndLoadScenes();
}

void Bootstrap::EnsureModules()
{
    MarkToSurvive(Owner());
    RequireInScenes<App>();
    RequireInScenes<Game>();
    RequireInScenes<PrefsStorage>();

    // Only root objects are marked; a module below a parent is left to that parent.
    for (const Type type : ModuleTypes())
        if (const SceneComponent* found = FindInScenes(type); found != nullptr && found->Owner().Parent() == nullptr)
            MarkToSurvive(found->Owner());
    if (const auto* eventSystem = FindInScenes<EventSystem>())
        MarkToSurvive(eventSystem->Owner());
}

void Bootstrap::StartIntrosAndLoadScenes()
{
    float introsLength = 0;
    for (int index = 0; const float startTime : IntroStartTimes)
    {
        StartRoutine(PlayIntro(index++, startTime));
        introsLength += startTime;
    }
    // With start times 0 and 3 and a last duration of 2, the intros start at 0 and 3 seconds and
    // this comes to 5.
    introsLength += LastIntroDuration;

    StartRoutine(FinishIntros(introsLength));
    StartRoutine(LoadScenes(LoadScenesSimultaneously ? 0 : introsLength));
}

Routine Bootstrap::PlayIntro(int index, float delay)
{
    co_await Wait::RealSeconds(delay);
    if (const IntroAction& action = _introActions.at(static_cast<std::size_t>(index)))
        action(index);
}

Routine Bootstrap::FinishIntros(float delay)
{
    co_await Wait::RealSeconds(delay);
    LastIntroFinished.Raise();
}

Routine Bootstrap::LoadScenes(float delay)
{
    co_await Wait::RealSeconds(delay);
    LoadMode mode = LoadMode::Replace;
    // For scenes A, B and C the exchange yields `Replace`, `Additive`, `Additive`.
    for (const std::string& name : SceneNames)
        SceneManager::Current().Load(name, std::exchange(mode, LoadMode::Additive));
}

} // namespace Modules
} // namespace Olvane::Engine
