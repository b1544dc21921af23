#pragma once

union SDL_Event;

namespace Olvane::Platform
{

class ScreenTransform;

/// The engine's input from SDL.
namespace SdlInput
{

/// Gives the running engine SDL's text input. SDL's video must be up, and stay up for as long as the engine lives.
void Install();

/// Queues a touch, mouse, key or text event for the next frame, and ignores any other.
void Translate(const SDL_Event& event, const ScreenTransform& transform);

} // namespace SdlInput

} // namespace Olvane::Platform
