/*
 * Sets the game up in two steps. `OnAwaken` prepares the process, the debug console, the menu's
 * first screen and the stored preferences. `Init` waits for the `ScreensPopulated` event, then
 * fills the object pool and opens the title screen.
 */
#include "Scripts/Main.h"

#include "Scripts/Base/JsonPrefsSerializer.h"
#include "Scripts/GUI/Screens/MainScreen.h"
#include "Scripts/GUI/Screens/TitleScreen.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"
#include "framework/Logging/LoggerFactoryExtensions.h"
#include "framework/Modules/App.h"
#include "framework/Modules/PrefsStorage.h"
#include "framework/Modules/Screens.h"
#include "platform/Core/Application.h"
#include "platform/Core/Random.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

namespace
{

constexpr int TargetFrameRate = 40;
constexpr int PooledInstancesPerTemplate = 10;

void ConfigureProcess()
{
    Application& application = Application::Current();
    // The cast keeps the low 32 bits of the clock, the part that changes fastest, so runs get
    // different seeds.
    Random().Seed(static_cast<std::uint32_t>(application.LocalTimeTicks()));
    application.SetTargetFrameRate(TargetFrameRate);
    application.SetScreenMaySleep(false);
}

void CreateConsole(App& app)
{
    // A phone's on-screen keyboard needs the extra room.
    const float freeHeight = Application::Current().Host().isMobile ? 500 : 200;
    // The height is given as a negative difference: -500 on a mobile device, -200 elsewhere.
    app.AddDebugConsole(nullptr).Get<LayoutRect>().SetSizeDelta({0, -freeHeight});
    app.Console()->SetFocusInputOnCommandProcessed(false);
}

void StartMenuAtMainScreen()
{
    App::Instance()->Menu().SetFirstActiveScreenType(Type::Of<MainScreen>());
}

} // namespace

void Main::OnAwaken()
{
    App& app = *App::Instance();
    ConfigureProcess();
    CreateConsole(app);
    StartMenuAtMainScreen();
    app.ScreensPopulated.Subscribe(this, &Main::Init);
    // In production no console sink is added to the loggers.
    if (!app.Meta->IsProduction)
        app.AddingLoggers.Subscribe(
            this, [](LoggerFactory& factory) { LoggerFactoryExtensions::AddDebugConsoleLog(factory); });
    PrefsStorage::Instance()->Initialize(app.Meta->Id, std::make_unique<JsonPrefsSerializer>(), app.Meta->IsProduction);
}

void Main::Init()
{
    SceneObjectPool& pool = *SceneObjectPool::Instance();
    // The pools are filled before the title screen opens; three templates, for example, would
    // request 30 instances in all.
    for (const auto& [key, blueprint] : pool.TemplateMap)
        pool.Initialize(key, PooledInstancesPerTemplate);
    StartMenuAtMainScreen();
    Screens::Instance()->SetScreenActive<TitleScreen>(true);
}

} // namespace Ravelmor
