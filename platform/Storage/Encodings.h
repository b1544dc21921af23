#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

using Bytes = std::vector<std::uint8_t>;

namespace Utf8
{

Bytes ToBytes(std::string_view text);

/// Without the byte-order mark, if the bytes begin with one.
std::string ToText(std::span<const std::uint8_t> bytes);

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace Utf8

/// The standard alphabet, padded, on one line.
namespace Base64
{

std::string Encode(std::span<const std::uint8_t> bytes);

/// Throws `ArgumentException` for text that is not Base64.
Bytes Decode(std::string_view text);

} // namespace Base64

} // namespace Olvane::Platform
