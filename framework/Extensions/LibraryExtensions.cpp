#include "framework/Extensions/LibraryExtensions.h"

#include <locale>

namespace Olvane::Engine::LibraryExtensions
{

float ModAngle(int angle)
{
    constexpr int fullTurn = 360;
    return static_cast<float>((angle % fullTurn + fullTurn) % fullTurn);
}

std::string ToLowerFirstChar(std::string text)
{
    if (!text.empty())
        text.front() = std::tolower(text.front(), std::locale::classic());
    return text;
}

std::string ToUpperFirstChar(std::string text)
{
    if (!text.empty())
        text.front() = std::toupper(text.front(), std::locale::classic());
    return text;
}

} // namespace Olvane::Engine::LibraryExtensions
