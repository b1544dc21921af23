#pragma once

#include <string>

namespace Olvane::Platform
{

/// Ties the control at `path` to the action named `action`. With some of its texts left empty it serves as a mask.
struct InputBinding
{
    std::string name;
    std::string id;
    std::string path;

    /// The control schemes' groups that it belongs to, separated by semicolons.
    std::string groups;
    std::string action;

    /// True when it agrees with every text that the mask sets; of the groups, one in common is enough.
    bool Matches(const InputBinding& mask) const;

    bool operator==(const InputBinding&) const = default;
};

/// A named way of playing, made of the bindings in one group.
struct InputControlScheme
{
    std::string name;
    std::string bindingGroup;
};

} // namespace Olvane::Platform
