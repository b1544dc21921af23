/*
 * Turns the command line into an Options. Parsing starts from the defaults in the struct and lets
 * each argument overwrite one field, so a repeated option keeps its last value. Text that fits no
 * option or range ends in an ArgumentException, but a player's name is passed on unchecked.
 */
#include "tests/playtest/Options.h"

#include "platform/Core/Exceptions.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>

namespace Ravelmor::Playtest
{

namespace
{

using Olvane::Platform::ArgumentException;

template <class Number>
Number ParseNumber(std::string_view text, Number min, Number max = std::numeric_limits<Number>::max())
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x" stops short of the end, and empty text or an
    // overflow sets the error. Both limits are themselves allowed.
    if (error != std::errc() || rest != end || number < min || number > max)
        throw ArgumentException(fmt::format("'{}' is not a number from {} to {}", text, min, max));
    return number;
}

// Splits at the first 'x', so "720x1280x2" fails when "1280x2" is parsed as the height.
glm::ivec2 ParseScreenSize(std::string_view text)
{
    constexpr int Smallest = 100;
    constexpr int Largest = 4096;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw ArgumentException(fmt::format("'{}' is not a size such as 720x1280", text));
    return {ParseNumber(text.substr(0, cross), Smallest, Largest),
            ParseNumber(text.substr(cross + 1), Smallest, Largest)};
}

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments)
{
    Options options;
    // The loop has no step of its own: the name and, through value(), its operand each move `next`
    // on.
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string_view name = *next++;
        const auto value = [&] {
            if (next == arguments.end())
                throw ArgumentException(fmt::format("{} needs a value", name));
            return *next++;
        };

        if (name == "--player")
            options.player = value();
        else if (name == "--difficulty")
            options.difficulty = ParseNumber(value(), 0, 2);
        else if (name == "--seed")
            options.seed = ParseNumber<std::uint32_t>(value(), 0);
        else if (name == "--frames")
            options.frames = ParseNumber(value(), 1, 1'000'000'000);
        else if (name == "--dev")
            options.edition = Content::Edition::Development;
        else if (name == "--shots")
            options.shots = value();
        else if (name == "--screen")
            options.screen = ParseScreenSize(value());
        else
            throw ArgumentException(fmt::format("there is no option {}", name));
    }
    return options;
}

} // namespace Ravelmor::Playtest
