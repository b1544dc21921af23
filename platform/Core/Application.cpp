/*
 * Keeps the state of the running application, one instance per engine. `Configure` stores the
 * host's settings and derives the logical screen from them; until then the defaults apply.
 */
#include "platform/Core/Application.h"

#include "platform/Core/EngineLog.h"
#include "platform/Core/PerEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Olvane::Platform
{

namespace
{

Vector2 LogicalScreenFor(Vector2 display)
{
    constexpr Vector2 Smallest{720, 1280};
    constexpr float NarrowestShape = 9.0F / 21;
    constexpr float WidestShape = 3.0F / 4;

    // On a landscape display the game is a window, which has no shape to match.
    if (display.x > display.y)
        return Smallest;

    // The lower bound on the height prevents a division by zero.
    const float shape = std::clamp(display.x / std::max(display.y, 1.0F), NarrowestShape, WidestShape);
    // One axis stays at its smallest and the other grows. A display of 1080 x 2400 has the shape
    // 0.45, which gives 576 x 1600 and, after the maximum, 720 x 1600.
    return glm::max(Smallest, glm::round(Vector2(Smallest.y * shape, Smallest.x / shape)));
}

std::int64_t SystemLocalTimeTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, so the sum counts local time from the 1970 epoch.
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)).count();
}

} // namespace

Application& Application::Current()
{
    return PerEngine<Application>();
}

void Application::Configure(HostSettings host)
{
    _host = std::move(host);
    _screenSize = LogicalScreenFor(_host.displaySize);
    _renderingSize = _screenSize;
}

std::int64_t Application::LocalTimeTicks() const
{
    return _host.localTimeTicks ? _host.localTimeTicks() : SystemLocalTimeTicks();
}

void Application::SetInBackground(bool inBackground)
{
    if (inBackground == _isInBackground)
        return;
    // The state changes before the events, so handlers that query it see the new value. Each raise
    // has its own guard, so an ordinary exception from a focus handler does not hold back
    // `Paused`.
    _isInBackground = inBackground;
    RunGuarded([&] { FocusChanged.Raise(!inBackground); });
    RunGuarded([&] { Paused.Raise(inBackground); });
}

} // namespace Olvane::Platform
