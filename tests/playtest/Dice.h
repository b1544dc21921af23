/*
 * Turns the ranges of a random generator into choices: a one-in-so-many chance, or a copy of one
 * element from a list.
 */
#pragma once

#include "platform/Core/Random.h"

#include <initializer_list>
#include <iterator>

namespace Ravelmor::Playtest
{

/// A generator for making choices with.
class Dice : public Olvane::Platform::RandomGenerator
{
public:
    using RandomGenerator::RandomGenerator;

    bool OneIn(int count) { return Range(0, count) == 0; }

    template <class Choices>
    auto Pick(const Choices& choices)
    {
        // The upper end of Range is exclusive, so each index is valid, but an empty list has no
        // element to return.
        return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
    }

    template <class Choice>
    Choice OneOf(std::initializer_list<Choice> choices)
    {
        return Pick(choices);
    }
};

} // namespace Ravelmor::Playtest
