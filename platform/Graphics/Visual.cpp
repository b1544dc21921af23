/*
 * Enters a visual in the running list while it is enabled and notes the renderer's `FramesDue`
 * count at that moment; a higher count later means that it has been on screen.
 */
#include "platform/Graphics/Visual.h"

#include "platform/Graphics/Renderer.h"
#include "platform/Scene/RunningList.h"

namespace Olvane::Platform
{

bool Visual::HasBeenOnScreen() const
{
    return Renderer::Current().FramesDue() > _framesDueWhenSwitchedOn;
}

void Visual::OnEnabled()
{
    RunningList<Visual>::Current().Add(*this);
    _framesDueWhenSwitchedOn = Renderer::Current().FramesDue();
}

void Visual::OnDisabled()
{
    RunningList<Visual>::Current().Remove(*this);
}

} // namespace Olvane::Platform
