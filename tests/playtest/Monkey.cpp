/*
 * Throws random input at the game. Act picks one or more deeds, and each ends in a call to
 * InputDriver or an event pushed straight onto the InputQueue. All choices come from the one Dice,
 * so adding or reordering a draw changes everything a seed does afterwards. The positions in
 * _fingers are the only memory between deeds; whether a finger or button is down is not recorded.
 */
#include "tests/playtest/Monkey.h"

#include "framework/Components/Debug/DebugConsole.h"
#include "platform/Input/InputQueue.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Controls/Control.h"
#include "tests/driver/GameDriver.h"
#include "tests/playtest/ConsoleBabble.h"

namespace Ravelmor::Playtest
{

namespace
{

namespace InputDriver = Olvane::Testing::InputDriver;

// Repeats raise the odds: the back quote fills 3 of the 30 places, so it comes up one time in ten.
constexpr std::string_view HotKeys = "qwertyu1234szzzxxmmvkkkp900```";

constexpr std::array EditingKeys{Key::Backspace, Key::Tab,        Key::Enter,   Key::Escape,    Key::Delete, Key::Home,
                                 Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::End};

// Blanks, an overlong word, format syntax, control characters, multi-byte letters and bytes that
// are not UTF-8.
constexpr std::array AwkwardTexts{"Ann",      " ",     "   x ",  "WWWWWWWWWWWWWWWWWWWWWWWW",
                                  "\"\\",     "{0}{",  "%s%n",   "\n",
                                  "\t",       "Zoë ß", "日本語", "\U0001F412",
                                  "\xFF\xC3", "null",  "-1"};

} // namespace

void Monkey::Act()
{
    // Several deeds may fall into one frame.
    do
    {
        // Each roll is made only when those before it failed, so the mouse gets 7/8 * 1/8 of the
        // deeds and not a full eighth.
        if (_dice.OneIn(8))
            Type();
        else if (_dice.OneIn(8))
            UseMouse();
        else if (_knowsTheTools && _dice.OneIn(3))
            UseTools();
        else
            Touch();
    } while (_dice.OneIn(3));
}

void Monkey::LetGo()
{
    // Nothing tells which fingers are down, so all twelve are lifted.
    for (int finger = 0; finger < FingerCount; ++finger)
        InputDriver::TouchUp(_fingers.at(finger), finger);
    InputDriver::MouseUp(AnyPoint());
}

void Monkey::Touch()
{
    if (_dice.OneIn(4))
        TapControl();
    else if (_dice.OneIn(6))
        InputDriver::Tap(AnyPoint());
    else if (_dice.OneIn(3))
    {
        // Drawn in a statement of its own, because the order in which a call evaluates its
        // arguments is not fixed and both draw from the dice.
        const Vector2 from = AnyTarget();
        InputDriver::Swipe(from, AnyPoint());
    }
    else
        MoveFinger();
}

void Monkey::TapControl()
{
    const Vector2 control = AnyControl();
    InputDriver::Tap(control, _dice.Range(0, 2));
}

// The phases come in any order, as they do from a driver that loses events.
void Monkey::MoveFinger()
{
    // Three times in four it is one of the first two fingers, so that their phases often meet.
    const int finger = _dice.Range(0, _dice.OneIn(4) ? FingerCount : 2);
    Vector2& position = _fingers.at(finger);
    const TouchPhase phase = _dice.OneOf({TouchPhase::Began, TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                          TouchPhase::Ended, TouchPhase::Ended, TouchPhase::Canceled});
    // The position is a reference into _fingers, so a later end or cancel happens where the finger
    // last was.
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        position = AnyTarget();
    InputQueue::Current().Push({TouchEvent{finger, phase, position}, _dice.Range(0.0F, 0.05F)});
}

void Monkey::UseMouse()
{
    const Vector2 position = AnyTarget();
    if (_dice.OneIn(2))
        return InputDriver::MouseMove(position);
    const MouseButton button = _dice.OneOf({MouseButton::Left, MouseButton::Left, MouseButton::Right});
    // Press or release is a coin toss, so either may come twice in a row.
    InputQueue::Current().Push({MouseButtonEvent{button, _dice.OneIn(2), position}});
}

void Monkey::Type()
{
    if (_dice.OneIn(2))
        InputDriver::TypeText(_dice.Pick(AwkwardTexts));
    else
        InputDriver::PressKey(_dice.Pick(EditingKeys));
}

void Monkey::UseTools()
{
    // Without the console a single hot key is all that happens. Lines are typed only by a later
    // call that finds the console active.
    if (!App::Instance()->Console()->IsActive())
        return InputDriver::PressKey(KeyOf(_dice.Pick(HotKeys)));

    GameDriver::TryTap("Input");
    for (const std::string& line : ConsoleBabble(_dice))
    {
        InputDriver::TypeText(line);
        InputDriver::PressKey(Key::Enter);
    }
    // Two times in three this key is not pressed, and the next call can go on typing in the same
    // console.
    if (_dice.OneIn(3))
        InputDriver::PressKey(Key::BackQuote);
}

Vector2 Monkey::AnyPoint()
{
    // A tenth beyond each edge: on a screen 720 wide, x runs from -72 to 792.
    const Vector2 share{_dice.Range(-0.1F, 1.1F), _dice.Range(-0.1F, 1.1F)};
    return share * Application::Current().ScreenSize();
}

Vector2 Monkey::AnyControl()
{
    // The controls are looked up afresh for each draw, so no pointer outlives a change of page.
    const std::vector<Control*> controls = FindAllInScenes<Control>();
    return controls.empty() ? AnyPoint() : Vector2(_dice.Pick(controls)->Owner().Position());
}

} // namespace Ravelmor::Playtest
