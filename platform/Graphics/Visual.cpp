#include "platform/Graphics/Visual.h"

#include "platform/Scene/RunningList.h"

namespace Olvane::Platform
{

void Visual::OnEnabled()
{
    RunningList<Visual>::Current().Add(*this);
}

void Visual::OnDisabled()
{
    RunningList<Visual>::Current().Remove(*this);
}

} // namespace Olvane::Platform
