#pragma once

#include "content/Interface/Kit/Sheet.h"

/// Each function adds one dialog under the parent of the modals.
namespace Ravelmor::Content
{

void AddPauseDialog(SceneObject& modals);
void AddGameOverDialog(SceneObject& modals);
void AddGameWonDialog(SceneObject& modals);

} // namespace Ravelmor::Content
