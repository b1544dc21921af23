#pragma once

#include "framework/Serialization/SerializePrefsAttribute.h"

#include <functional>
#include <vector>

namespace Olvane::Engine::Serialization
{

/// A property or field that carries a `SerializePrefsAttribute`, with the means to reach it on an object.
struct MarkedMember
{
    std::string name;
    ValueType valueType;
    SerializePrefsAttribute mark;
    std::function<AnyValue(Object&)> get;
    std::function<void(Object&, const AnyValue&)> set;
};

/// All that `PrefsStorage` needs to know about a class: whether it is marked, and which of its members are.
struct SerializedType
{
    Type type;
    bool isMarked = false;
    std::vector<MarkedMember> properties;
    std::vector<MarkedMember> fields;
};

/// The classes that one library offers.
using Assembly = std::vector<SerializedType>;

/// Writes the `SerializedType` of a class: `Describe<Options>().Marked().Field("Volume", &Options::Volume)`. An
/// optional member is one that can hold nothing.
template <class T>
class Describe : public SerializedType
{
public:
    Describe() : SerializedType{.type = Type::Of<T>()} {}

    Describe& Marked()
    {
        isMarked = true;
        return *this;
    }

    template <class Getter, class Setter>
    Describe& Property(std::string name, Getter getter, Setter setter, SerializePrefsAttribute mark = {})
    {
        properties.push_back(Member(std::move(name), getter, setter, std::move(mark)));
        return *this;
    }

    template <class Value, class Class>
    Describe& Field(std::string name, Value Class::*field, SerializePrefsAttribute mark = {})
    {
        const auto setter = [field](T& object, Value value) { object.*field = std::move(value); };
        fields.push_back(Member(std::move(name), field, setter, std::move(mark)));
        return *this;
    }

private:
    template <class Value>
    static std::optional<Value> AsOptional(std::optional<Value> value)
    {
        return value;
    }

    template <class Value>
    static std::optional<Value> AsOptional(Value value)
    {
        return value;
    }

    template <class Getter, class Setter>
    static MarkedMember Member(std::string name, Getter getter, Setter setter, SerializePrefsAttribute mark)
    {
        using Declared = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        using Value = typename decltype(AsOptional(Declared()))::value_type;

        const auto get = [getter](Object& object) {
            const std::optional<Value> value = std::invoke(getter, dynamic_cast<T&>(object));
            return value ? AnyValue(*value) : AnyValue();
        };
        const auto set = [setter](Object& object, const AnyValue& value) {
            std::invoke(setter, dynamic_cast<T&>(object), value ? Declared(value.As<Value>()) : Declared());
        };
        return {std::move(name), ValueType::Of<Value>(), std::move(mark), get, set};
    }
};

} // namespace Olvane::Engine::Serialization
