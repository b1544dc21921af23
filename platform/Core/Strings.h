#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The few text operations that the standard library lacks. Case and white space are those of ASCII.
namespace Olvane::Platform::Strings
{

std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace Olvane::Platform::Strings
