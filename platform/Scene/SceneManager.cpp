/*
 * Queues load requests and carries them out together in FinishPendingLoads. A replacing load adds
 * the new scene, empties and drops the old ones, announces their end, and only then builds the new
 * scene and announces it. An additive load skips the unloading, so the active scene stays the
 * same.
 */
#include "platform/Scene/SceneManager.h"

#include "platform/Core/EngineLog.h"
#include "platform/Core/PerEngine.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

SceneManager::SceneManager()
{
    // Objects need a home even before the first load. This one has no name, and its end is not announced.
    _loaded.push_back(std::make_unique<Scene>(""));
}

SceneManager& SceneManager::Current()
{
    return PerEngine<SceneManager>();
}

void SceneManager::Register(const std::string& name, Builder build)
{
    _builders[name] = std::move(build);
}

void SceneManager::Load(const std::string& name, LoadMode mode)
{
    if (_builders.contains(name))
        _pending.push_back({name, mode});
    else
        EngineLog::Error("There is no scene named '" + name + "'.");
}

void SceneManager::FinishPendingLoads()
{
    // The queue is emptied before the walk, so a load requested by a builder or a hook waits for
    // the next call and does not disturb this loop.
    for (const Request& request : std::exchange(_pending, {}))
        RunGuarded([&] { Finish(request); });
}

std::vector<Scene*> SceneManager::Scenes()
{
    std::vector<Scene*> scenes;
    scenes.reserve(_loaded.size() + 1);
    for (const std::unique_ptr<Scene>& scene : _loaded)
        scenes.push_back(scene.get());
    scenes.push_back(&_kept);
    return scenes;
}

void SceneManager::Finish(const Request& request)
{
    // The new scene joins before the others go, so `_loaded` is never empty and ActiveScene has a
    // front to return.
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(request.name));
    if (request.mode == LoadMode::Replace)
        UnloadAllBut(scene);
    PerEngine<World>().BuildScene(scene, [&] { _builders.at(request.name)(scene); });
    SceneLoaded.Raise(request.name);
}

void SceneManager::UnloadAllBut(const Scene& survivor)
{
    std::vector<Scene*> leaving = Scenes();
    std::erase_if(leaving, [&](const Scene* scene) { return scene == &survivor || scene == &_kept; });
    // The scenes must still exist while their objects are destroyed; the list releases them
    // further down.
    PerEngine<World>().EmptyScenes(leaving);

    // The names are copied because the scenes that hold them are gone by the time the event is
    // raised.
    std::vector<std::string> names;
    for (const Scene* scene : leaving)
        if (!scene->Name().empty())
            names.push_back(scene->Name());
    std::erase_if(_loaded, [&](const std::unique_ptr<Scene>& scene) { return scene.get() != &survivor; });
    for (const std::string& name : names)
        RunGuarded([&] { SceneUnloaded.Raise(name); });
}

} // namespace Olvane::Platform
