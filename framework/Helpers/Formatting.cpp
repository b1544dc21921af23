/*
 * Turns times and vectors into text. `TimeF` works out which units the format shows, then fills in
 * hours, minutes and seconds in turn, each pass working on the text left by the one before.
 */
#include "framework/Helpers/Formatting.h"

#include "platform/Core/Strings.h"

#include <fmt/format.h>

namespace Olvane::Engine::Formatting
{

namespace
{

std::string ReplaceUnit(std::string_view text, std::string_view doubleLetter, std::string_view letter, int value)
{
    // The width counts the minus sign, so -5 needs three places to become "-05".
    const int paddedWidth = value < 0 ? 3 : 2;
    // Doubled letters go first, or the single-letter pass would replace each half of "mm"
    // separately.
    const std::string padded = Strings::ReplaceAll(text, doubleLetter, fmt::format("{:0{}}", value, paddedWidth));
    return Strings::ReplaceAll(padded, letter, fmt::to_string(value));
}

} // namespace

std::string TimeF(int seconds, std::string_view format)
{
    // Asked of the original format, since the passes below remove the letters.
    const bool showsHours = format.find(HourFormat) != std::string_view::npos;
    const bool showsMinutes = format.find(MinuteFormat) != std::string_view::npos;
    const int minutes = seconds / 60;

    std::string text = ReplaceUnit(format, DoubleHourFormat, HourFormat, minutes / 60 % 24);
    text = ReplaceUnit(text, DoubleMinuteFormat, MinuteFormat, showsHours ? minutes % 60 : minutes);
    return ReplaceUnit(text, DoubleSecondFormat, SecondFormat, showsMinutes ? seconds % 60 : seconds);
}

std::string Vector2F(Vector2 vector)
{
    return fmt::format("{}, {}", vector.x, vector.y);
}

std::string Vector3F(Vector3 vector)
{
    return fmt::format("{}, {}, {}", vector.x, vector.y, vector.z);
}

} // namespace Olvane::Engine::Formatting
