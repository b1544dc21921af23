#pragma once

#include "content/Content.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Ravelmor::Playtest
{

/// What the command line asks for.
struct Options
{
    static constexpr std::string_view Usage = "usage: ravelmor-playtest --player idle|casual|expert --difficulty 0|1|2 "
                                              "--seed N [--dev] [--shots DIR] [--screen WxH]\n"
                                              "       ravelmor-playtest --player monkey --frames N --seed N [--dev]";

    std::string player = "expert";
    int difficulty = 1;
    std::uint32_t seed = 1;
    Content::Edition edition = Content::Edition::Production;

    /// How long the monkey plays.
    int frames = 100'000;

    /// Where the pictures go. Left empty, nothing is drawn.
    std::filesystem::path shots;

    /// The display, in pixels.
    glm::ivec2 screen{720, 1280};

    /// Throws `ArgumentException` for anything that it does not understand.
    static Options Parse(std::span<const std::string_view> arguments);
};

} // namespace Ravelmor::Playtest
