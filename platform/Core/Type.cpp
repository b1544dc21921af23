/*
 * Names and compares classes through their C++ type information. FullName demangles the name and
 * ShortName cuts it down, while Is climbs the recorded base classes recursively.
 */
#include "platform/Core/Type.h"

#include "platform/Core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <span>

namespace Olvane::Platform
{

namespace
{

/// Walks the base classes that the C++ ABI records in the type information.
bool IsOrDerivesFrom(const std::type_info& type, const std::type_info& base)
{
    if (type == base)
        return true;
    // The ABI uses this record for a class with a single, public, non-virtual base at offset zero.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, base);
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
    {
        // The array is declared with one element, but __base_count of them follow in memory.
        const std::span parents(&multiple->__base_info[0], multiple->__base_count);
        return std::any_of(parents.begin(), parents.end(),
                           [&](const auto& parent) { return IsOrDerivesFrom(*parent.__base_type, base); });
    }
    return false;
}

} // namespace

std::string Type::FullName() const
{
    if (_info == nullptr)
        return {};
    // The demangled text comes from malloc, so it must go back through free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(_info->name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return Strings::ReplaceAll(readable ? readable.get() : _info->name(), "::", ".");
}

std::string Type::ShortName() const
{
    const std::string name = FullName();
    // Searching backward from the first '<' skips dots in template arguments: "A.List<B.C>" gives
    // "List<B.C>".
    const std::size_t lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

bool Type::Is(Type other) const
{
    return *this && other && IsOrDerivesFrom(*_info, *other._info);
}

bool Type::operator==(const Type& other) const
{
    // Equal pointers also cover two null types. One class may have several type_info objects,
    // hence the comparison by value.
    return _info == other._info || (*this && other && *_info == *other._info);
}

} // namespace Olvane::Platform
