#pragma once

#include "Scripts/GUI/OverlayAndModal/RunResultModal.h"
#include "content/Interface/Kit/Sheet.h"

namespace Ravelmor::Content
{

/// The column in the middle of a dialog at the end of a run. What the dialog puts in it is stacked from the top, and
/// the stack closes up around a part that is not shown, such as the name entry.
SceneObject& AddResultColumn(const Sheet& sheet);

/// The dialog's heading, with a rule under it.
TextLabel& AddResultHeading(SceneObject& column, float height, const Lettering& lettering, std::string_view text = {});

/// The score, and under it the name entry or, for a score that is too low to be saved, a piece of advice.
void AddRunResult(const Sheet& sheet, RunResultModal& dialog, SceneObject& column);

} // namespace Ravelmor::Content
