#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Math.h"

#include <string>
#include <string_view>

/// Times and vectors as text.
namespace Olvane::Engine::Formatting
{

inline constexpr std::string_view HourFormat = "h";
inline constexpr std::string_view DoubleHourFormat = "hh";
inline constexpr std::string_view MinuteFormat = "m";
inline constexpr std::string_view DoubleMinuteFormat = "mm";
inline constexpr std::string_view SecondFormat = "s";
inline constexpr std::string_view DoubleSecondFormat = "ss";

/// Replaces the format letters wherever they stand, the doubled ones by at least two digits. Minutes and seconds run
/// past 59 when the format lacks the next larger unit, so 3725 is "01:02:05" or "62:05". Hours drop whole days.
std::string TimeF(int seconds, std::string_view format);

/// "1, 2.5"
std::string Vector2F(Vector2 vector);
/// "1, 2.5, -3"
std::string Vector3F(Vector3 vector);

} // namespace Olvane::Engine::Formatting
