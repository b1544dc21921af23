#pragma once

#include "platform/Reflection/Marks.h"
#include "platform/Reflection/MemberDescription.h"

namespace Olvane::Platform
{

/// What a class has chosen to tell generic code about itself. A class fills it in, one member a line, in a public
/// `static void Describe(TypeDescription&)`.
class TypeDescription
{
public:
    /// A class without a `Describe` of its own has that of its base, marks included.
    template <class T>
    static TypeDescription Of()
    {
        TypeDescription description(Type::Of<T>());
        if constexpr (requires { T::Describe(description); })
            T::Describe(description);
        return description;
    }

    /// The oldest active component of this class, or an asset of it. Null when there is neither.
    Object* FindInstance() const;

    const Marks& TypeMarks() const { return _marks; }
    const std::vector<MemberDescription>& Properties() const { return _properties; }
    const std::vector<MemberDescription>& Fields() const { return _fields; }

    void AddMark(auto mark) { _marks.Add(std::move(mark)); }

    template <class Owner, class T>
    void AddProperty(std::string name, T (Owner::*getter)() const, auto setter, const auto&... marks)
    {
        _properties.push_back(MemberDescription::Of<Owner>(std::move(name), getter, setter, marks...));
    }

    template <class Owner, class T>
    void AddField(std::string name, T Owner::*field, const auto&... marks)
    {
        const auto setter = [field](Owner& owner, T value) { owner.*field = std::move(value); };
        _fields.push_back(MemberDescription::Of<Owner>(std::move(name), field, setter, marks...));
    }

    /// A field that all instances share. Like any static state, it is kept in a `PerEngine`, and `field` fetches it.
    template <class T>
    void AddField(std::string name, T& (*field)(), const auto&... marks)
    {
        const auto getter = [field](const Object&) { return field(); };
        const auto setter = [field](const Object&, T value) { field() = std::move(value); };
        _fields.push_back(MemberDescription::Of<Object>(std::move(name), getter, setter, marks...));
    }

private:
    explicit TypeDescription(Type type) : _class(type) {}

    Type _class;
    Marks _marks;
    std::vector<MemberDescription> _properties;
    std::vector<MemberDescription> _fields;
};

/// The types that a library offers to generic code, in the order that it lists them.
using Assembly = std::vector<TypeDescription>;

template <class... Types>
std::vector<TypeDescription> DescribeTypes()
{
    return {TypeDescription::Of<Types>()...};
}

} // namespace Olvane::Platform
