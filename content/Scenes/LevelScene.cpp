/*
 * Creates a run's four root objects, the last of which holds separate parents for aliens and
 * bullets.
 */
#include "content/Scenes/LevelScene.h"

#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/ObjectRoot.h"
#include "content/Field/Homeworld.h"
#include "content/Field/Sky.h"
#include "platform/Graphics/Camera.h"

namespace Ravelmor::Content
{

void BuildLevelScene(Scene& scene)
{
    SceneObject& camera = scene.CreateObject("GameCamera");
    camera.Add<Camera>().MoveToRest();
    camera.Add<GameCamera>();

    AddSky(scene.CreateObject("Backdrop"));
    BuildPlanet(scene.CreateObject("Planet"));

    auto& objects = scene.CreateObject("Objects").Add<ObjectRoot>();
    // Both parents start out empty and are stored in the component, so reaching them takes no
    // search by name.
    objects.Aliens = objects.Owner().CreateChild("Aliens");
    objects.Bullets = objects.Owner().CreateChild("Bullets");
}

} // namespace Ravelmor::Content
