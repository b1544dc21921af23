/*
 * Runs an app on the desktop from start to exit code. RunOnDesktop builds a session, whose members
 * bring up video, engine and window in that order, and whose constructor body then adds the
 * devices and calls the app's start function. Run alternates between passing on SDL's events and
 * running a frame until SDL asks to quit. Failures travel as exceptions to RunOnDesktop, which
 * prints them.
 */
#include "platform/Backend/DesktopHost.h"

#include "platform/Audio/AudioOutput.h"
#include "platform/Backend/Audio/OpenAlDevice.h"
#include "platform/Backend/FramePacer.h"
#include "platform/Backend/Input/SdlInput.h"
#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Core/EngineLog.h"
#include "platform/Core/Strings.h"
#include "platform/Graphics/Renderer.h"
#include "platform/Runtime/Runtime.h"

#include <SDL.h>
#include <fmt/core.h>

namespace Olvane::Platform
{

namespace
{

// Takes ownership of a string that SDL allocated, and frees it once it is copied into the returned
// path. SDL returns null on failure, which becomes an exception with SDL's reason.
std::filesystem::path TakeSdlPath(char* path, std::string_view what)
{
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned)
        throw FatalException(fmt::format("Cannot find {} ({}).", what, SDL_GetError()));
    return path;
}

/// Beside the executable in a build tree, under share/ once installed.
std::filesystem::path FindResources(const DesktopApp& app)
{
    const std::filesystem::path base = TakeSdlPath(SDL_GetBasePath(), "the executable");
    // With the executable in /opt/demo/bin and a product named Demo, this leads to
    // /opt/demo/share/demo once normalized.
    const std::filesystem::path installed = base / "../share" / Strings::ToLower(app.product);
    for (const std::filesystem::path& folder : {base, installed})
        if (std::filesystem::is_directory(folder / "Resources"))
            return (folder / "Resources").lexically_normal();
    throw FatalException(fmt::format("The folder Resources is missing from {}.", base.string()));
}

HostSettings DescribeHost(const DesktopApp& app, const VideoSystem& video)
{
    return {.resourcePath = FindResources(app),
            .persistentDataPath =
                TakeSdlPath(SDL_GetPrefPath(app.organization.c_str(), app.product.c_str()), "a folder for saves"),
            .preferencesFileName = app.preferencesFileName,
            .displaySize = video.DisplaySize()};
}

/// The engine with the desktop's devices, and the loop that feeds it.
class DesktopSession
{
public:
    explicit DesktopSession(const DesktopApp& app)
        : _runtime(DescribeHost(app, _video)),
          _window(GlesDevice::Install({app.product, _video.FitToDisplay(Application::Current().ScreenSize())}).Window())
    {
        EngineLog::PrintToStandardError();
        _window.SetIcon(Application::Current().Host().resourcePath / "icon.png");
        SdlInput::Install();
        AudioOutput::Current().Install(OpenAlDevice::OpenDefault());
        app.start();
    }

    void Run()
    {
        const Application& application = Application::Current();
        FramePacer pacer;
        // The first frame gets 0 seconds. Events are pumped before each frame, so a quit request
        // ends the loop without another frame.
        for (double elapsed = 0; PumpEvents(); elapsed = pacer.WaitForNextFrame(application.TargetFrameRate()))
        {
            (application.ScreenMaySleep() ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
            Renderer::Current().SetSkippingFrames(_window.IsMinimized());
            _runtime.RunFrame(elapsed);
        }
        _runtime.Quit();
    }

private:
    /// False when it is time to quit. SDL also turns SIGINT and SIGTERM into its quit event.
    bool PumpEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                OnWindowEvent(event.window);
            else
                SdlInput::Translate(event, _window.Transform());
        }
        return true;
    }

    static void OnWindowEvent(const SDL_WindowEvent& event)
    {
        // Other window events, such as a move or a resize, leave the background state as it is.
        const bool hasLeft = event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED;
        if (hasLeft || event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Application::Current().SetInBackground(hasLeft);
    }

    // Declaration order matters: the runtime's settings need the display size, and the window's
    // size comes from the running application. Destruction goes the other way, so video outlives
    // the runtime.
    VideoSystem _video{VideoOutput::Display};
    Runtime _runtime;
    Window& _window;
};

} // namespace

int RunOnDesktop(const DesktopApp& app)
{
    int exitCode = EXIT_SUCCESS;
    try
    {
        // The session is a temporary, destroyed at the end of this statement or before the handler
        // runs, so SDL_Quit comes after its destructors.
        DesktopSession(app).Run();
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}: {}\n", app.product, failure.what());
        exitCode = EXIT_FAILURE;
    }
    SDL_Quit();
    return exitCode;
}

} // namespace Olvane::Platform
