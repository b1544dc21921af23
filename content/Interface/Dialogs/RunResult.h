#pragma once

#include "Scripts/GUI/OverlayAndModal/RunResultModal.h"
#include "content/Interface/Kit/Sheet.h"

namespace Ravelmor::Content
{

/// The score, and under it the name entry or, for a score that is too low to be saved, a piece of advice.
void AddRunResult(const Sheet& sheet, RunResultModal& dialog, float y);

} // namespace Ravelmor::Content
