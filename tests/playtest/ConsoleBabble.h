#pragma once

#include "tests/playtest/Dice.h"

#include <string>
#include <vector>

namespace Ravelmor::Playtest
{

/// Some lines for the console. Most are near enough to sense to take effect, with values that no designer would
/// choose.
std::vector<std::string> ConsoleBabble(Dice& dice);

} // namespace Ravelmor::Playtest
