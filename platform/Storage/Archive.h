#pragma once

#include "platform/Core/Exceptions.h"
#include "platform/Core/Math.h"
#include "platform/Core/Ref.h"
#include "platform/Storage/EnumNames.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Olvane::Platform
{

/// Data that does not parse or does not fit its type. The message names the file, where there is one, and the key.
class DataException : public Exception
{
public:
    using Exception::Exception;
};

class Archive;

/// A type that lists its members in `void Serialize(Archive&)`. Its public `OnBeforeSerialize` is called before it is
/// written and its `OnAfterDeserialize` after it is read, if it has them.
template <class T>
concept Record = requires(T& value, Archive& archive) { value.Serialize(archive); };

template <class T>
concept TextKeyedMap = !Record<T> && std::same_as<typename T::key_type, std::string>;

/// Carries values to or from JSON, so that one `Serialize` function serves both ways. In reading, a member that is
/// missing or null keeps the value that it has; only an optional or a `Ref` takes null as its value. A null entry of a
/// list or map, where the entry cannot be null, is a mistake in authored data, so that parallel lists never come out
/// uneven; in stored data it is left out. Vectors and colours are arrays of numbers, and a colour may be "#RRGGBB" or
/// "#RRGGBBAA".
class Archive
{
public:
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    virtual ~Archive() = default;

    virtual bool IsReading() const = 0;

    /// Throws `DataException` about the value at hand. A `Serialize` function may use it for rules of its own.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

    /// One member of the record at hand.
    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (!EnterMember(key))
            return;
        Value(value);
        Leave();
    }

    /// The value at hand as a whole.
    template <class T>
    void Value(T& value)
    {
        if (!IsAbsent<T>())
            Transfer(value);
    }

protected:
    struct IntegerRange
    {
        std::int64_t min;
        std::int64_t max;
    };

    Archive() = default;

    virtual bool HoldsNull() const { return false; }
    virtual bool LeavesOutNullEntries() const { return true; }
    virtual bool HoldsText() const { return false; }

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(double& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    virtual void TransferInteger(std::int64_t& value, IntegerRange range) = 0;
    virtual void TransferEnum(std::int64_t& value, IntegerRange range, std::span<const std::string_view> names) = 0;

    virtual void BeginObject() = 0;
    virtual void EndObject() {}
    virtual std::vector<std::string> Keys() const = 0;
    virtual bool EnterMember(std::string_view key) = 0;

    /// Given the number of elements to write, returns the number to carry.
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

private:
    template <class T>
    static constexpr bool IsNullable = std::constructible_from<T, std::nullopt_t> || requires(T ref) { ref.Get(); };

    template <class T>
    bool IsAbsent() const
    {
        return (Record<T> || !IsNullable<T>)&&HoldsNull();
    }

    /// A null entry that is skipped. Where it is not, reading it reports the null as a value that does not fit.
    template <class T>
    bool IsLeftOut() const
    {
        return IsAbsent<T>() && LeavesOutNullEntries();
    }

    template <class Integer>
    static constexpr IntegerRange RangeOf()
    {
        static_assert(std::in_range<std::int64_t>(std::numeric_limits<Integer>::max()));
        return {std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()};
    }

    void Transfer(Vector2& vector) { TransferComponents({&vector.x, &vector.y}); }
    void Transfer(Vector3& vector) { TransferComponents({&vector.x, &vector.y, &vector.z}); }
    void Transfer(Color& color);
    void TransferComponents(std::initializer_list<float*> components);

    /// Reads the path of a resource for `find`. One that is not found is a mistake at this place in the data.
    void ReadResource(const std::function<void(const std::string& path)>& find);

    template <std::integral T>
    void Transfer(T& value)
    {
        std::int64_t number = value;
        TransferInteger(number, RangeOf<T>());
        if (IsReading())
            value = static_cast<T>(number);
    }

    template <class T>
        requires std::is_enum_v<T>
    void Transfer(T& value)
    {
        auto number = static_cast<std::int64_t>(value);
        TransferEnum(number, RangeOf<std::underlying_type_t<T>>(), EnumNames<T>());
        if (IsReading())
            value = static_cast<T>(number);
    }

    template <class T>
    void Transfer(std::optional<T>& value)
    {
        if (HoldsNull())
            value.reset();
        else if (IsReading() && !value)
            value = T();
        if (value)
            Transfer(*value);
    }

    /// Only a class with a static `Find` has resources that a path can name.
    template <class T>
    void Transfer(Ref<T>& reference)
    {
        if (HoldsNull())
            reference = nullptr;
        else if (!IsReading())
            WriteResource(reference.Get());
        else if constexpr (requires { T::Find(std::string()); })
            ReadResource([&](const std::string& path) { reference = T::Find(path); });
        else
            Fail("this reference can only be set in code");
    }

    template <class T>
    void WriteResource(const T* resource)
    {
        if (resource == nullptr)
            return;
        std::string path = resource->Name();
        if constexpr (requires { resource->Path(); })
            path = resource->Path();
        Transfer(path);
    }

    template <class T>
    void Transfer(std::vector<T>& list)
    {
        const std::size_t count = BeginArray(list.size());
        if (IsReading())
            list.clear();
        for (std::size_t index = 0; index < count; ++index)
        {
            EnterElement(index);
            if (!IsLeftOut<T>())
                Transfer(IsReading() ? list.emplace_back() : list[index]);
            Leave();
        }
    }

    template <TextKeyedMap Map>
    void Transfer(Map& map)
    {
        BeginObject();
        if (IsReading())
            ReadEntries(map);
        else
            for (auto& [key, value] : map)
                Field(key, value);
        EndObject();
    }

    template <class Map>
    void ReadEntries(Map& map)
    {
        map.clear();
        for (const std::string& key : Keys())
        {
            EnterMember(key);
            if (!IsLeftOut<typename Map::mapped_type>())
                Transfer(map[key]);
            Leave();
        }
    }

    template <Record T>
    void Transfer(T& record)
    {
        if constexpr (requires { record.OnBeforeSerialize(); })
            if (!IsReading())
                record.OnBeforeSerialize();
        BeginObject();
        record.Serialize(*this);
        EndObject();
        if constexpr (requires { record.OnAfterDeserialize(); })
            if (IsReading())
                record.OnAfterDeserialize();
    }
};

} // namespace Olvane::Platform
