#pragma once

#include <optional>
#include <string_view>

namespace Olvane::Platform
{

/// Truncates toward zero and stops at the ends of the range; not-a-number gives 0.
int SaturateToInt(double value);

int SaturatingAdd(int a, int b);

/// Decimal digits with an optional sign and surrounding white space; nothing when it does not fit 32 bits.
std::optional<int> ParseInt(std::string_view text);

/// A finite number with an optional sign, point, exponent and surrounding white space, whatever the locale.
std::optional<float> ParseFloat(std::string_view text);

} // namespace Olvane::Platform
