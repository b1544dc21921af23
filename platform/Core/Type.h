#pragma once

#include <string>
#include <typeinfo>

namespace Olvane::Platform
{

/// A class as a value that can be stored, compared and named. The default value is the null type.
class Type
{
public:
    Type() = default;
    explicit Type(const std::type_info& info) : _info(&info) {}

    template <class T>
    static Type Of()
    {
        return Type(typeid(T));
    }

    /// The run-time class of an object.
    template <class T>
    static Type Of(const T& object)
    {
        return Type(typeid(object));
    }

    /// The name with its namespaces, joined by dots: "Olvane.Engine.Timer".
    std::string FullName() const;

    /// The name without namespaces or enclosing classes: "Timer".
    std::string ShortName() const;

    /// True when this class is `other` or derives from it.
    bool Is(Type other) const;

    /// True when this class derives from `base`; a class is not its own subclass.
    bool IsSubclassOf(Type base) const { return *this != base && Is(base); }

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Type& other) const;

private:
    const std::type_info* _info = nullptr;
};

} // namespace Olvane::Platform
