#pragma once

#include "platform/Reflection/Marks.h"
#include "platform/Storage/AnyValue.h"

namespace Olvane::Platform
{

class SceneComponent;

/// A public property or field that generic code can read and write on an engine object of the described class.
struct MemberDescription
{
    std::string name;
    ValueType valueType;
    Marks marks;
    std::function<AnyValue(Object&)> read;

    /// Given nothing, it writes the type's default value.
    std::function<void(Object&, const AnyValue&)> write;
};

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

    Type Class() const { return _class; }

    /// As in "Olvane.Engine.Modules".
    std::string Namespace() const;
    bool IsEngineObject() const;
    bool IsSceneComponent() const;

    /// The oldest active component of this class in the loaded scenes, or null.
    SceneComponent* FindInScenes() const;

    const Marks& TypeMarks() const { return _marks; }
    const std::vector<MemberDescription>& Properties() const { return _properties; }
    const std::vector<MemberDescription>& Fields() const { return _fields; }

    template <class Mark>
    void AddMark(Mark mark)
    {
        _marks.Add(std::move(mark));
    }

    template <class Owner, class T, class Setter, class... MemberMarks>
    void AddProperty(std::string name, T (Owner::*getter)() const, Setter setter, MemberMarks... marks)
    {
        _properties.push_back(Member<Owner, std::remove_cvref_t<T>>(std::move(name), getter, setter, marks...));
    }

    template <class Owner, class T, class... MemberMarks>
    void AddField(std::string name, T Owner::*field, MemberMarks... marks)
    {
        const auto setter = [field](Owner& owner, const T& value) { owner.*field = value; };
        _fields.push_back(Member<Owner, T>(std::move(name), field, setter, marks...));
    }

private:
    explicit TypeDescription(Type type) : _class(type) {}

    template <class Owner, class T>
    static MemberDescription Member(std::string name, auto getter, auto setter, const auto&... marks)
    {
        MemberDescription member{.name = std::move(name), .valueType = ValueType::Of<T>()};
        (member.marks.Add(marks), ...);
        member.read = [getter](Object& object) { return AnyValue(std::invoke(getter, dynamic_cast<Owner&>(object))); };
        member.write = [setter](Object& object, const AnyValue& value) {
            std::invoke(setter, dynamic_cast<Owner&>(object), value ? value.As<T>() : T());
        };
        return member;
    }

    Type _class;
    Marks _marks;
    std::vector<MemberDescription> _properties;
    std::vector<MemberDescription> _fields;
};

/// The types that a library offers to generic code, in the order that it lists them.
using TypeCatalog = std::vector<TypeDescription>;

template <class... Types>
TypeCatalog CatalogOf()
{
    return {TypeDescription::Of<Types>()...};
}

} // namespace Olvane::Platform
