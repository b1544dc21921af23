#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Olvane::Platform
{

namespace Detail
{

/// The compiler ends the signature with "= Space::Enum::Name]", or with "= (Space::Enum)7]" for a nameless value.
template <auto Value>
constexpr auto EnumeratorName()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, std::size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...> /*values*/)
{
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The names of an enum class's values from 0 to 31, indexed by value and empty where it has none. They come from the
/// compiler, so authored data can use them and no table can fall behind its enum.
template <class Enum>
std::span<const std::string_view> EnumNames()
{
    static constexpr auto Names = Detail::EnumeratorNames<Enum>(std::make_index_sequence<32>());
    return Names;
}

} // namespace Olvane::Platform
