#pragma once

#include "framework/Serialization/SerializableDictionaryBase.h"

namespace Olvane::Engine::Serialization
{

/// A record around a single value.
template <class T>
struct Storage
{
    T data{};

    void Serialize(Archive& archive) { archive.Field("data", data); }
};

/// A dictionary whose values are stored as they are or, with a `Storage` as the third argument, each wrapped in one.
template <class TKey, class TValue, class TValueStorage = TValue>
    requires std::same_as<TValueStorage, TValue> || std::derived_from<TValueStorage, Storage<TValue>>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage>
{
public:
    using SerializableDictionaryBase<TKey, TValue, TValueStorage>::SerializableDictionaryBase;

protected:
    void SetValue(std::vector<TValueStorage>& storage, std::size_t index, const TValue& value) const override
    {
        if constexpr (IsWrapped)
            storage[index].data = value;
        else
            storage[index] = value;
    }

    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const override
    {
        if constexpr (IsWrapped)
            return storage[index].data;
        else
            return storage[index];
    }

private:
    static constexpr bool IsWrapped = !std::same_as<TValueStorage, TValue>;
};

} // namespace Olvane::Engine::Serialization
