#pragma once

#include "framework/Containers/OrderedDictionary.h"
#include "platform/Storage/Archive.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

namespace Olvane::Engine::Containers
{

/// Holds a dictionary, and stores it as two parallel arrays, "_keys" and "_values". It has none until it is loaded or
/// made by `CreateAndAssign`.
template <class K, class V>
class SerializableDictionary
{
public:
    using Map = OrderedDictionary<K, V>;

    virtual ~SerializableDictionary() = default;

    /// A `T` whose dictionary exists and is empty.
    template <class T>
        requires std::derived_from<T, SerializableDictionary>
    static T CreateAndAssign()
    {
        T created;
        static_cast<SerializableDictionary&>(created)._dictionary.emplace();
        return created;
    }

    Map* Dictionary() { return _dictionary ? &*_dictionary : nullptr; }
    const Map* Dictionary() const { return _dictionary ? &*_dictionary : nullptr; }

    void Serialize(Archive& archive)
    {
        // Arrays left over from being written must not stand in for ones that the data lacks.
        if (archive.IsReading())
            DropArrays();
        archive.Field("_keys", _keys);
        archive.Field("_values", _values);
    }

    /// Having no dictionary is stored like having an empty one.
    virtual void OnBeforeSerialize()
    {
        DropArrays();
        if (!_dictionary)
            return;
        for (const auto& [key, value] : *_dictionary)
        {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Of a repeated key the later pair wins. Arrays of uneven length give the pairs that exist.
    virtual void OnAfterDeserialize()
    {
        _dictionary.emplace();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
            (*_dictionary)[_keys[i]] = std::move(_values[i]);
        DropArrays();
    }

private:
    void DropArrays()
    {
        _keys.clear();
        _values.clear();
    }

    std::optional<Map> _dictionary;
    std::vector<K> _keys;
    std::vector<V> _values;
};

} // namespace Olvane::Engine::Containers
