#pragma once

#include "platform/Core/PerEngine.h"

#include <algorithm>
#include <vector>

namespace Olvane::Platform
{

/// The running components of one kind, in the order they were enabled. A kind that the engine steps or draws joins in
/// its enable hook and leaves in its disable hook, so the cost of a frame follows what is active.
template <class T>
class RunningList
{
public:
    static RunningList& Current() { return PerEngine<RunningList>(); }

    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member)
    {
        const auto place = std::find(_members.rbegin(), _members.rend(), &member);
        if (place != _members.rend())
            *place = nullptr;
        CloseGaps();
    }

    /// Members may come and go meanwhile: one that has left is not visited, and neither is one that has just joined.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        ++_walks;
        for (std::size_t index = 0, count = _members.size(); index < count; ++index)
            if (T* member = _members[index])
                visit(*member);
        --_walks;
        CloseGaps();
    }

    /// The member that joined first of those that pass the test, or null.
    template <class Test>
    T* FindFirst(Test passes) const
    {
        const auto found =
            std::ranges::find_if(_members, [&](T* member) { return member != nullptr && passes(*member); });
        return found != _members.end() ? *found : nullptr;
    }

private:
    void CloseGaps()
    {
        if (_walks == 0)
            std::erase(_members, nullptr);
    }

    std::vector<T*> _members;
    int _walks = 0;
};

} // namespace Olvane::Platform
