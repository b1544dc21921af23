#pragma once

#include "platform/Core/EngineLog.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Scene/SceneManager.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Olvane::Testing
{

using namespace Platform;

/// A test with an engine of its own: no devices, a temporary store and a clock that moves only when told to. It fails
/// on any logged error or exception that it did not claim with `TakeLogged`.
class EngineTest : public testing::Test
{
protected:
    static constexpr double FrameLength = 0.025;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1, double frameLength = FrameLength);
    void RunFor(double seconds);

    /// Loads a scene made by `build` in place of the others, and runs the frame that finishes the load.
    void LoadScene(const SceneManager::Builder& build, const std::string& name = "Test");

    void QuitEngine();

    /// Quits the engine and starts a new one on the same store, with whatever `host` holds by then.
    void RestartEngine();

    /// Removes the messages of this type that contain `text` from `logged`, and returns how many there were.
    int TakeLogged(LogType type, std::string_view text = {});

    TemporaryFolder storeFolder;
    HostSettings host;
    std::vector<LogMessage> logged;

private:
    void StartEngine();

    std::optional<Runtime> _runtime;
};

} // namespace Olvane::Testing
