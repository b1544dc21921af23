#pragma once

#include "framework/Prelude.h"

#include <fmt/core.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Olvane::Engine::Containers
{

/// A hash dictionary that lists its pairs in the order in which their keys were added, so that nothing that walks it
/// depends on a hash function. Text keys are looked up without being copied.
template <class Key, class Value>
class OrderedDictionary
{
public:
    using Pair = std::pair<Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedDictionary() = default;

    OrderedDictionary(std::initializer_list<Pair> pairs)
    {
        for (const auto& [key, value] : pairs)
            (*this)[key] = value;
    }

    int Count() const { return static_cast<int>(_pairs.size()); }
    bool ContainsKey(KeyView key) const { return _indices.contains(key); }

    /// The key's value, or null. Adding or removing a key invalidates it.
    const Value* Find(KeyView key) const
    {
        const auto found = _indices.find(key);
        return found != _indices.end() ? &_pairs[found->second].second : nullptr;
    }

    /// Throws `KeyNotFoundException` when the key is not there.
    const Value& At(KeyView key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundException(Describe(key));
    }

    /// The key's value, which is added with its default when it is not there.
    Value& operator[](KeyView key)
    {
        if (const auto found = _indices.find(key); found != _indices.end())
            return _pairs[found->second].second;
        _indices.emplace(key, _pairs.size());
        return _pairs.emplace_back(key, Value()).second;
    }

    /// Throws `ArgumentException` when the key is already there.
    void Add(KeyView key, Value value)
    {
        if (ContainsKey(key))
            throw ArgumentException("The key '" + Describe(key) + "' has already been added.", "key");
        (*this)[key] = std::move(value);
    }

    bool Remove(KeyView key)
    {
        const auto found = _indices.find(key);
        if (found == _indices.end())
            return false;
        const std::size_t gap = found->second;
        _indices.erase(found);
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(gap));
        for (std::size_t index = gap; index < _pairs.size(); ++index)
            _indices[_pairs[index].first] = index;
        return true;
    }

    void Clear()
    {
        _pairs.clear();
        _indices.clear();
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(_pairs.size());
        for (const Pair& pair : _pairs)
            keys.push_back(pair.first);
        return keys;
    }

    // NOLINTBEGIN(readability-identifier-naming): the language looks these names up.
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    struct Hash : std::hash<KeyView>
    {
        using is_transparent = void;
    };
    // NOLINTEND(readability-identifier-naming)

    static std::string Describe(KeyView key)
    {
        if constexpr (std::is_enum_v<Key>)
            return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
        else
            return fmt::format("{}", key);
    }

    std::vector<Pair> _pairs;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> _indices;
};

} // namespace Olvane::Engine::Containers
