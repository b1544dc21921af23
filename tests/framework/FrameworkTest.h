#pragma once

#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Game.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "framework/Modules/Screens.h"
#include "platform/Storage/Json.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>

namespace Olvane::Engine
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Matches a function that throws an `ArgumentException` about this parameter.
inline auto RefusesArgument(const std::string& parameterName)
{
    return testing::Throws<ArgumentException>(testing::Property(&ArgumentException::ParameterName, parameterName));
}

inline auto FailsWith(const std::string& message)
{
    return testing::ThrowsMessage<Exception>(testing::StrEq(message));
}

/// What has happened in this engine, in order.
class Journal
{
public:
    static void Note(std::string entry) { PerEngine<Journal>()._entries.push_back(std::move(entry)); }

    /// The entries since the last call.
    static std::vector<std::string> Take() { return std::exchange(PerEngine<Journal>()._entries, {}); }

    /// Notes the name whenever the event is raised, followed by the classes that it carries.
    static void Follow(Event<Type>& event, const std::string& name);
    static void Follow(Event<const std::vector<Type>&>& event, const std::string& name);

    template <class... Args>
    static void Follow(Event<Args...>& event, const std::string& name)
    {
        event.Subscribe([name] { Note(name); });
    }

private:
    std::vector<std::string> _entries;
};

/// A screen, modal or overlay that notes what it is told.
template <class Base>
class NotingPanel : public Base
{
public:
    std::function<void()> WhenActivated;

    void OnAppTimerPaused(bool pauseStatus) override { Note(pauseStatus ? "app paused" : "app resumed"); }
    void OnGameTimerPaused(bool pauseStatus) override { Note(pauseStatus ? "game paused" : "game resumed"); }

protected:
    void OnActivated() override
    {
        Base::OnActivated();
        Note("on");
        if (WhenActivated)
            WhenActivated();
    }

    void OnDeactivated() override
    {
        Base::OnDeactivated();
        Note("off");
    }

    void Note(std::string_view what) const { Journal::Note(fmt::format("{} {}", this->Name(), what)); }
};

class HomePage : public NotingPanel<Screen>
{
};

class OptionsPage : public NotingPanel<Screen>
{
};

class TopPage : public NotingPanel<Screen>
{
};

class AskDialog : public NotingPanel<Modal>
{
};

class TellDialog : public NotingPanel<Modal>
{
};

class StatusLayer : public NotingPanel<Overlay>
{
};

class SampleGame : public Game
{
};

class SampleMode : public GameModeMeta
{
};

class SampleState : public LevelState
{
public:
    int Visits = 0;

    void Serialize(Archive& archive) override;
};

/// Like a real level, it asks for the menu when it ends.
class SampleLevel : public Level
{
public:
    bool End() override;
    bool Pause(bool pauseStatus) override;

protected:
    void OnMissionEnded() override { Journal::Note("mission ended"); }
};

class SampleSerializer : public Serialization::IPrefsSerializer
{
public:
    std::optional<std::string> Serialize(const AnyValue& value) override { return Json::Write(value); }
    AnyValue Deserialize(ValueType type, std::string_view text, const AnyValue& defaultValue) override;
};

/// A test with a small but whole application: every core module in a start-up scene, and an entry that sets them up.
class FrameworkTest : public Testing::EngineTest
{
protected:
    /// Builds the start-up scene, lets `adjust` change it before any hook runs, and runs the first frame.
    void Boot(const std::function<void(Scene&)>& adjust = {});
    void Reboot(const std::function<void(Scene&)>& adjust = {});

    /// Goes to the game, loads the level with its stored state or a new one, and runs the frame in which it begins.
    void StartRun();
    void RequestRun();

    const std::string& ConsoleText() const;

    bool isProduction = false;
    Ref<App> app;
    Ref<SampleGame> game;
    Ref<PrefsStorage> prefs;
    Ref<Screens> screens;
    Ref<Modals> modals;
    Ref<Overlays> overlays;
    Ref<SceneObjectPool> pool;

private:
    void BuildApp(SceneObject& object);
    void BuildGui(SceneObject& object);
};

} // namespace Olvane::Engine
