#pragma once

namespace Olvane::Engine
{
inline namespace Infrastructure
{

/// Hears when the application timer or the game timer is paused and resumed.
class INotifyPaused
{
public:
    virtual ~INotifyPaused() = default;

    virtual void NotifyAppPaused(bool pauseStatus) = 0;
    virtual void NotifyGamePaused(bool pauseStatus) = 0;
};

} // namespace Infrastructure
} // namespace Olvane::Engine
