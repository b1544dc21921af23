#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Scene.h"

namespace Ravelmor::Content
{

inline constexpr const char* LevelSceneName = "Level";

/// What exists only during a run: the game camera, the sky, the planet and the root of aliens and bullets.
void BuildLevelScene(Scene& scene);

} // namespace Ravelmor::Content
