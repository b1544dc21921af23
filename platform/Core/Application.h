#pragma once

#include "platform/Core/Event.h"
#include "platform/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Olvane::Platform
{

/// What the host tells the engine about the machine that it runs on.
struct HostSettings
{
    /// The built-in resources.
    std::filesystem::path resourcePath;

    /// The folder that outlives the run, and the name of the preferences file in it.
    std::filesystem::path persistentDataPath;
    std::string preferencesFileName = "preferences.json";

    /// The display in pixels. Its shape decides that of the logical screen.
    Vector2 displaySize{720, 1280};
    bool isMobile = false;

    /// Local time in ticks of 100 ns. Left empty, it is the system's clock; a test replaces it to choose the seed.
    std::function<std::int64_t()> localTimeTicks;
};

/// The running application as the game sees it: its host, its screen and the notifications that come from outside.
class Application
{
public:
    /// Raised with true when the application goes to the background, and with false when it comes back.
    Event<bool> Paused;
    Event<bool> FocusChanged;
    Event<> Quitting;

    static Application& Current();

    void Configure(HostSettings host);
    const HostSettings& Host() const { return _host; }
    std::int64_t LocalTimeTicks() const;

    /// The logical screen: 720 x 1280, grown along one axis to the display's shape. It is fixed for the run.
    Vector2 ScreenSize() const { return _screenSize; }

    /// The pixels that the logical screen is drawn to at present.
    Vector2 RenderingSize() const { return _renderingSize; }
    void SetRenderingSize(Vector2 size) { _renderingSize = size; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    bool ScreenMaySleep() const { return _screenMaySleep; }
    void SetScreenMaySleep(bool maySleep) { _screenMaySleep = maySleep; }

    /// Called by the host. Raises `FocusChanged` and `Paused` when the state changes.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _isInBackground; }

private:
    HostSettings _host;
    Vector2 _screenSize{720, 1280};
    Vector2 _renderingSize{720, 1280};
    int _targetFrameRate = 60;
    bool _screenMaySleep = true;
    bool _isInBackground = false;
};

} // namespace Olvane::Platform
