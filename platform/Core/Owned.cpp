#include "platform/Core/Owned.h"

namespace Olvane::Platform
{

void DroppedObjects::Keep(std::unique_ptr<Referable> object)
{
    object->Handle().Release();
    _kept.push_back(std::move(object));
}

void DroppedObjects::ReleaseAll()
{
    // In batches, because a destructor may let go of something more; within one, in the order of letting go.
    while (!_kept.empty())
    {
        _releasing.swap(_kept);
        for (std::unique_ptr<Referable>& object : _releasing)
            object.reset();
        _releasing.clear();
    }
}

} // namespace Olvane::Platform
