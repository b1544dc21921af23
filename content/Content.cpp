/*
 * Names the preferences file of an edition and sets the game going: it registers the scene
 * builders under their names, then loads the startup scene.
 */
#include "content/Content.h"

#include "content/Scenes/LevelScene.h"
#include "content/Scenes/StartupScene.h"
#include "platform/Scene/SceneManager.h"

namespace Ravelmor::Content
{

const char* PreferencesFileName(Edition edition)
{
    return edition == Edition::Production ? "preferences.json" : "preferences-dev.json";
}

void Start(Edition edition)
{
    SceneManager& scenes = SceneManager::Current();
    // The edition is captured by value, so the builder does not depend on this call's parameter
    // still existing when it runs. Registration comes before the load, which asks for the scene by
    // name.
    scenes.Register(StartupSceneName, [edition](Scene& scene) { BuildStartupScene(scene, edition); });
    scenes.Register(LevelSceneName, BuildLevelScene);
    scenes.Load(StartupSceneName);
}

} // namespace Ravelmor::Content
