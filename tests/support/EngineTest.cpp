/*
 * Runs an engine inside a test. The constructor fills in the host settings and starts it, Step and
 * RunFor drive it frame by frame, and its log messages are gathered in `logged`. The destructor
 * reports the errors still left there, so a test that expects one has to take it out first.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Olvane::Testing
{

EngineTest::EngineTest()
{
    host.resourcePath = RAVELMOR_RESOURCE_DIR;
    host.persistentDataPath = storeFolder.Path();
    host.localTimeTicks = [] { return 1; };
    StartEngine();
}

EngineTest::~EngineTest()
{
    // The engine goes before the check, so that errors logged during its shutdown can count too.
    _runtime.reset();
    for (const LogMessage& message : logged)
        if (message.type != LogType::Log && message.type != LogType::Warning)
            ADD_FAILURE() << "Unexpected " << NameOf(message.type) << ": " << message.text << '\n'
                          << message.stackTrace;
}

void EngineTest::Step(int frames, double frameLength)
{
    for (int frame = 0; frame < frames; ++frame)
        _runtime->RunFrame(frameLength);
}

void EngineTest::RunFor(double seconds)
{
    // 1 s makes 40 frames. Rounding keeps a quotient that falls just under a whole number from
    // losing a frame.
    Step(static_cast<int>(std::lround(seconds / FrameLength)));
}

void EngineTest::LoadScene(const SceneManager::Builder& build, const std::string& name)
{
    SceneManager::Current().Register(name, build);
    SceneManager::Current().Load(name);
    Step();
}

void EngineTest::QuitEngine()
{
    _runtime->Quit();
}

void EngineTest::RestartEngine()
{
    // `logged` is left alone, so errors from before the restart still count.
    _runtime.reset();
    StartEngine();
}

int EngineTest::TakeLogged(LogType type, std::string_view text)
{
    // An empty `text` is found in every message, so then the type alone decides.
    return static_cast<int>(std::erase_if(logged, [&](const LogMessage& message) {
        return message.type == type && message.text.find(text) != std::string::npos;
    }));
}

void EngineTest::StartEngine()
{
    _runtime.emplace(host);
    EngineLog::MessageLogged().Subscribe([this](const LogMessage& message) { logged.push_back(message); });
}

} // namespace Olvane::Testing
