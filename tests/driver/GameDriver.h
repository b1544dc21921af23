#pragma once

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/GUI/WeaponUI.h"
#include "tests/support/InputDriver.h"

/// Looks at the running game as a player would, and acts on it through touches alone.
namespace Ravelmor::GameDriver
{

RavelmorGame& CurrentGame();

/// Throws outside a level.
RavelmorLevel& CurrentLevel();

/// The first active object of this name in the UI, or null. A button bears its first caption as its name.
SceneObject* FindWidget(std::string_view name);

/// Whether a touch on the middle of the widget would reach a control that accepts it.
bool CanTap(std::string_view name);

/// Taps the middle of the widget if it `CanTap`, and returns whether it did.
bool TryTap(std::string_view name);

/// The weapon's button in the HUD, or null.
const WeaponUI* ButtonOf(const Weapon& weapon);

/// Whether an active label holds this text, or a text that contains it.
bool ShowsText(std::string_view text);

/// A whole swipe within one frame, along the line through both points.
void SwipeThrough(Vector2 first, Vector2 second);

} // namespace Ravelmor::GameDriver
