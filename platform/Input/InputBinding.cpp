/*
 * Tests a binding against a mask, whose empty texts agree with everything.
 */
#include "platform/Input/InputBinding.h"

#include "platform/Core/Strings.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

// Compares whole entries: "Keys;Pad" and "Pad;Touch" share "Pad", while "Pad" and "Pads" share
// nothing.
bool ShareAGroup(std::string_view groups, std::string_view otherGroups)
{
    const std::vector<std::string> own = Strings::Split(groups, ";");
    return std::ranges::find_first_of(own, Strings::Split(otherGroups, ";")) != own.end();
}

} // namespace

bool InputBinding::Matches(const InputBinding& mask) const
{
    // Not symmetric: a text that the mask sets but the binding leaves empty is a mismatch.
    const auto agrees = [&](std::string InputBinding::*text) {
        return (mask.*text).empty() || mask.*text == this->*text;
    };
    return agrees(&InputBinding::name) && agrees(&InputBinding::id) && agrees(&InputBinding::path) &&
           agrees(&InputBinding::action) && (mask.groups.empty() || ShareAGroup(groups, mask.groups));
}

} // namespace Olvane::Platform
