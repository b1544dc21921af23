#pragma once

#include <string>

/// Operations on numbers and texts. Texts are UTF-8, and case is that of every script.
namespace Olvane::Engine::LibraryExtensions
{

/// The same direction in degrees from 0 up to, but not including, 360.
float ModAngle(int angle);

std::string ToLowerFirstChar(std::string text);
std::string ToUpperFirstChar(std::string text);

} // namespace Olvane::Engine::LibraryExtensions
