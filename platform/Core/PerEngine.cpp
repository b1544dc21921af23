#include "platform/Core/PerEngine.h"

#include <vector>

namespace Olvane::Platform
{

namespace
{

std::vector<void (*)()> disposers;

} // namespace

void Detail::OnEngineEnd(void (*dispose)())
{
    disposers.push_back(dispose);
}

void ResetPerEngineState()
{
    // A destructor may itself ask for state that has already gone, which is then made and disposed of again.
    while (!disposers.empty())
    {
        const auto dispose = disposers.back();
        disposers.pop_back();
        dispose();
    }
}

} // namespace Olvane::Platform
