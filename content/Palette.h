#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"

/// The game's colours. Cyan is the player's; warm and acid colours are the enemy's.
namespace Ravelmor::Content::Palette
{

inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color Text = Rgb(0xEAF6FF);
inline constexpr Color MutedText = Rgb(0x9DB8DC);
inline constexpr Color Night = Rgb(0x050820);
inline constexpr Color Cyan = Rgb(0x38D4FF);
inline constexpr Color Ice = Rgb(0xB8F0FF);
inline constexpr Color Charged = Rgb(0x50FFE0);
inline constexpr Color Violet = Rgb(0x9CA8FF);
inline constexpr Color Gold = Rgb(0xFFD24A);
inline constexpr Color Green = Rgb(0x7CFF78);
inline constexpr Color Fire = Rgb(0xFF8A30);
inline constexpr Color Danger = Rgb(0xFF4A5C);

constexpr Color Faded(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

} // namespace Ravelmor::Content::Palette
