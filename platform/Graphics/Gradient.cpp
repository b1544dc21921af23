/*
 * Sorts its keys once, then finds a colour by binary search between the two neighbours.
 */
#include "platform/Graphics/Gradient.h"

#include <algorithm>

namespace Olvane::Platform
{

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys))
{
    std::ranges::stable_sort(_keys, {}, &Key::position);
}

Color Gradient::ColorAt(float position) const
{
    if (_keys.empty())
        return {1, 1, 1, 1};

    // Of keys that share a position the last given wins, and `next` lies strictly beyond
    // `position`, so the division below never meets zero.
    const auto next = std::ranges::upper_bound(_keys, position, {}, &Key::position);
    if (next == _keys.begin())
        return next->color;
    const Key& last = *std::prev(next);
    if (next == _keys.end())
        return last.color;
    return glm::mix(last.color, next->color, (position - last.position) / (next->position - last.position));
}

} // namespace Olvane::Platform
