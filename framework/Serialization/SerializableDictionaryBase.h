#pragma once

#include "framework/Containers/OrderedDictionary.h"
#include "platform/Storage/Archive.h"

#include <optional>
#include <vector>

namespace Olvane::Engine::Serialization
{

/// Base of the dictionaries that an `Archive` can carry. They travel as two parallel arrays, "m_keys" and "m_values",
/// which are filled before writing and emptied into the dictionary after reading.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public Containers::OrderedDictionary<TKey, TValue>
{
public:
    using Dictionary = Containers::OrderedDictionary<TKey, TValue>;
    using Dictionary::Dictionary;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Dictionary& dict) : Dictionary(dict) {}
    virtual ~SerializableDictionaryBase() = default;

    void CopyFrom(const Dictionary& dict) { Dictionary::operator=(dict); }

    void Serialize(Archive& archive)
    {
        archive.Field("m_keys", _keys);
        archive.Field("m_values", _values);
    }

    void OnBeforeSerialize()
    {
        _keys = this->Keys();
        _values.emplace(_keys->size());
        for (std::size_t index = 0; const auto& pair : *this)
            SetValue(*_values, index++, pair.second);
    }

    /// Arrays that are missing or uneven are ignored. Of two equal keys, the later one's value wins.
    void OnAfterDeserialize()
    {
        if (!_keys || !_values || _keys->size() != _values->size())
            return;
        this->Clear();
        for (std::size_t index = 0; index < _keys->size(); ++index)
            (*this)[(*_keys)[index]] = GetValue(*_values, index);
        _keys.reset();
        _values.reset();
    }

protected:
    // From a value to its stored form, and back.
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t index, const TValue& value) const = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const = 0;

private:
    std::optional<std::vector<TKey>> _keys;
    std::optional<std::vector<TValueStorage>> _values;
};

} // namespace Olvane::Engine::Serialization
