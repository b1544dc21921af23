#pragma once

#include "platform/Core/Event.h"
#include "platform/Scene/Scene.h"

#include <functional>
#include <map>
#include <memory>

namespace Olvane::Platform
{

enum class LoadMode
{
    Replace,
    Additive
};

/// Knows the scenes by name and loads them. Every load happens in the background: it is finished at the start of the
/// next frame, where it cannot pull the scene from under a running hook.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    /// Raised with the scene's name, after its creation and enable hooks or its destruction hooks.
    Event<const std::string&> SceneLoaded;
    Event<const std::string&> SceneUnloaded;

    SceneManager();

    static SceneManager& Current();

    void Register(const std::string& name, Builder build);

    /// A name that was not registered is a logged error.
    void Load(const std::string& name, LoadMode mode = LoadMode::Replace);
    void FinishPendingLoads();

    /// The scene that new root objects join: the one that last replaced the others.
    Scene& ActiveScene() const { return *_loaded.front(); }

    /// Home of the roots that are kept across loads.
    Scene& KeptScene() { return _kept; }

    /// The loaded scenes in load order, then the kept one.
    std::vector<Scene*> Scenes();

private:
    struct Request
    {
        std::string name;
        LoadMode mode;
    };

    void Finish(const Request& request);
    void UnloadAllBut(const Scene& survivor);

    std::map<std::string, Builder> _builders;
    std::vector<Request> _pending;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene _kept{"Kept"};
};

} // namespace Olvane::Platform
