#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor::Content
{

/// The Template of the debug console: a pane that shows the newest lines, over an input line and a send button.
void BuildConsole(SceneObject& root);

} // namespace Ravelmor::Content
