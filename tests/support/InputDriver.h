#pragma once

#include "platform/Input/InputEvent.h"

#include <string_view>

/// Plays the user: each function queues input that the engine's next frame delivers. Positions are those of the logical
/// screen.
namespace Olvane::Testing::InputDriver
{

using Platform::FingerId;
using Platform::Key;
using Platform::Vector2;

void TouchDown(Vector2 position, FingerId finger = 0);
void TouchMove(Vector2 position, FingerId finger = 0);
void TouchUp(Vector2 position, FingerId finger = 0);
void Tap(Vector2 position, FingerId finger = 0);

/// A whole swipe within one frame.
void Swipe(Vector2 from, Vector2 to, FingerId finger = 0);

void MouseMove(Vector2 position);
void MouseDown(Vector2 position);
void MouseUp(Vector2 position);

/// The keys type what they do in the US layout, but send no text.
void KeyDown(Key key);
void KeyUp(Key key);
void PressKey(Key key);

/// Types as a keyboard does: for each character its key, where there is one, and then its text.
void TypeText(std::string_view text);

} // namespace Olvane::Testing::InputDriver
