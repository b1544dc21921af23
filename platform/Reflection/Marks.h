#pragma once

#include <any>
#include <vector>

namespace Olvane::Platform
{

/// Values of any class that are attached to a type or a member, to tell generic code how to treat it.
class Marks
{
public:
    template <class Mark>
    void Add(Mark mark)
    {
        _marks.emplace_back(std::move(mark));
    }

    /// The first mark of exactly this class, or null.
    template <class Mark>
    const Mark* Find() const
    {
        for (const std::any& mark : _marks)
            if (const auto* match = std::any_cast<Mark>(&mark))
                return match;
        return nullptr;
    }

private:
    std::vector<std::any> _marks;
};

} // namespace Olvane::Platform
