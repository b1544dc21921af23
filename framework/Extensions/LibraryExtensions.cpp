/*
 * Wraps angles into a single turn and delegates first-letter casing to the platform's UTF-8
 * routines.
 */
#include "framework/Extensions/LibraryExtensions.h"

#include "platform/Core/Utf8.h"

namespace Olvane::Engine::LibraryExtensions
{

float ModAngle(int angle)
{
    constexpr int fullTurn = 360;
    // The remainder keeps the sign of `angle`, hence the added turn: -90 stays -90, then becomes
    // 270.
    return static_cast<float>((angle % fullTurn + fullTurn) % fullTurn);
}

std::string ToLowerFirstChar(std::string text)
{
    return Platform::Utf8::LowerFirstLetter(std::move(text));
}

std::string ToUpperFirstChar(std::string text)
{
    return Platform::Utf8::UpperFirstLetter(std::move(text));
}

} // namespace Olvane::Engine::LibraryExtensions
