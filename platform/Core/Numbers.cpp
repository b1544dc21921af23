/*
 * Parses numbers strictly and keeps integer results within range. Both parsers share one template
 * that trims the text and demands that all of it be used.
 */
#include "platform/Core/Numbers.h"

#include "platform/Core/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace Olvane::Platform
{

namespace
{

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = Strings::Trim(text);
    // from_chars accepts no plus sign. In "+-5" the plus stays, so that the parse fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

} // namespace

int SaturateToInt(double value)
{
    // Clamping would let not-a-number through, and converting that to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int SaturatingAdd(int a, int b)
{
    return SaturateToInt(static_cast<double>(a) + b);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> number = ParseWhole<float>(text);
    // from_chars also reads "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace Olvane::Platform
