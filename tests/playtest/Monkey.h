#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"
#include "tests/playtest/Dice.h"
#include "tests/playtest/Player.h"

#include <array>

namespace Ravelmor::Playtest
{

/// Does all that hands can do to a screen, a mouse and a keyboard, in any order and on any page.
class Monkey final : public Player
{
public:
    /// Only one that `knowsTheTools` aims for the hot keys and the console.
    Monkey(std::uint32_t seed, bool knowsTheTools) : _dice(seed), _knowsTheTools(knowsTheTools) {}

    void Act() override;
    void LetGo() override;

private:
    static constexpr int FingerCount = 12;

    void Touch();
    void TapControl();
    void MoveFinger();
    void UseMouse();
    void Type();
    void UseTools();

    /// Anywhere in the window, so also in the letterbox around the screen.
    Vector2 AnyPoint();

    /// The middle of a control, whether or not it is within reach, or any point when there is none.
    Vector2 AnyControl();

    Vector2 AnyTarget() { return _dice.OneIn(2) ? AnyControl() : AnyPoint(); }

    Dice _dice;
    bool _knowsTheTools;
    std::array<Vector2, FingerCount> _fingers;
};

} // namespace Ravelmor::Playtest
