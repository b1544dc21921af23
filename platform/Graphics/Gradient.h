#pragma once

#include "platform/Core/Math.h"

#include <initializer_list>
#include <vector>

namespace Olvane::Platform
{

/// Colours along the way from 0 to 1, blended between its keys. Without keys it is white.
class Gradient
{
public:
    struct Key
    {
        float position = 0;
        Color color{1, 1, 1, 1};

        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector<Key>(keys)) {}
    explicit Gradient(std::vector<Key> keys);

    static Gradient Between(Color start, Color end) { return {Key{0, start}, Key{1, end}}; }

    /// Before the first key and after the last, that key's colour.
    Color ColorAt(float position) const;
    const std::vector<Key>& Keys() const { return _keys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> _keys;
};

} // namespace Olvane::Platform
