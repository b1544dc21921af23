#pragma once

#include "platform/Core/Type.h"
#include "platform/Storage/Archive.h"

#include <memory>

namespace Olvane::Platform
{

/// A value of any type that an `Archive` can carry, or nothing, for interfaces that cannot be templates. Copies share
/// the value.
class AnyValue
{
public:
    AnyValue() = default;
    explicit AnyValue(const char* text) : AnyValue(std::string(text)) {}

    template <class T>
    explicit AnyValue(T value) : AnyValue(std::make_shared<T>(std::move(value)), Type::Of<T>())
    {
    }

    /// Refers to a value that outlives it. Nothing is copied, so a record keeps its run-time class.
    template <class T>
    static AnyValue ViewOf(const T& value)
    {
        if constexpr (std::same_as<T, AnyValue>)
            return value;
        else if constexpr (std::is_array_v<T> || std::is_pointer_v<T>)
            return AnyValue(std::string(value));
        else
            return AnyValue(std::shared_ptr<T>(std::shared_ptr<T>(), const_cast<T*>(&value)), Type::Of<T>());
    }

    explicit operator bool() const { return _value != nullptr; }
    Type HeldType() const { return _type; }

    /// Throws `ArgumentException` unless it holds exactly a `T`.
    template <class T>
    T& As() const
    {
        RequireType(Type::Of<T>());
        return *static_cast<T*>(_value.get());
    }

    /// Writes the value to the archive, or reads it from there. Nothing is written as null.
    void TransferWith(Archive& archive) const;

private:
    template <class T>
    AnyValue(std::shared_ptr<T> value, Type type)
        : _value(std::move(value)), _type(type),
          _transfer([](Archive& archive, void* held) { archive.Value(*static_cast<T*>(held)); })
    {
    }

    void RequireType(Type type) const;

    std::shared_ptr<void> _value;
    Type _type;
    void (*_transfer)(Archive&, void*) = nullptr;
};

/// A type of which new values can be made at run time. The default is the null type, which makes nothing.
class ValueType
{
public:
    ValueType() = default;

    template <class T>
    static ValueType Of()
    {
        return ValueType(Type::Of<T>(), [] { return AnyValue(T()); });
    }

    Type Class() const { return _class; }

    /// A new value as the type's default constructor makes it.
    AnyValue Create() const { return _create != nullptr ? _create() : AnyValue(); }

    explicit operator bool() const { return static_cast<bool>(_class); }

private:
    ValueType(Type type, AnyValue (*create)()) : _class(type), _create(create) {}

    Type _class;
    AnyValue (*_create)() = nullptr;
};

} // namespace Olvane::Platform
