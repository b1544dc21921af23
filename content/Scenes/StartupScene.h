#pragma once

#include "Scripts/Prelude.h"
#include "content/Content.h"
#include "platform/Scene/Scene.h"

namespace Ravelmor::Content
{

inline constexpr const char* StartupSceneName = "Startup";

/// The application's permanent core: the modules, the game mode with its campaign, the menu's sky and all of the UI.
void BuildStartupScene(Scene& scene, Edition edition);

} // namespace Ravelmor::Content
