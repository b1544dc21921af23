#pragma once

#include "platform/Reflection/Marks.h"
#include "platform/Storage/AnyValue.h"

namespace Olvane::Platform
{

/// A public property or field that generic code can read and write on an engine object of the described class.
struct MemberDescription
{
    std::string name;

    /// For an optional member, the type of what it may hold.
    ValueType valueType;
    Marks marks;

    /// An empty optional reads as nothing.
    std::function<AnyValue(Object&)> read;

    /// Given nothing, it writes the member's default value.
    std::function<void(Object&, const AnyValue&)> write;

    /// The two functions are members of `Owner`, or take it first.
    template <class Owner>
    static MemberDescription Of(std::string name, auto getter, auto setter, const auto&... marks)
    {
        using Declared = std::remove_cvref_t<std::invoke_result_t<decltype(getter), Owner&>>;

        // Deduction leaves an optional as it is, and wraps anything else in one.
        using Optional = decltype(std::optional(std::declval<Declared>()));
        using Value = typename Optional::value_type;

        MemberDescription member{.name = std::move(name), .valueType = ValueType::Of<Value>()};
        (member.marks.Add(marks), ...);
        member.read = [getter](Object& object) {
            const Optional value = std::invoke(getter, dynamic_cast<Owner&>(object));
            return value ? AnyValue(*value) : AnyValue();
        };
        member.write = [setter](Object& object, const AnyValue& value) {
            std::invoke(setter, dynamic_cast<Owner&>(object), value ? Declared(value.As<Value>()) : Declared());
        };
        return member;
    }
};

} // namespace Olvane::Platform
