#pragma once

#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <map>

namespace Olvane::Testing
{

/// Writes each of its hooks to a shared trace as "name.hook", and then does what the test has planned for that hook.
class Probe : public SceneComponent
{
public:
    explicit Probe(std::string& trace, int order = 0) : _trace(trace), _order(order) {}

    int ExecutionOrder() const override { return _order; }

    /// Each plan runs once.
    std::map<std::string, std::function<void()>> plans;

private:
    void OnAwaken() override { Report("awaken"); }
    void OnEnabled() override { Report("enable"); }
    void OnStarted() override { Report("start"); }
    void OnFrame() override { Report("frame"); }
    void OnLateFrame() override { Report("late"); }
    void OnDisabled() override { Report("disable"); }
    void OnDestroyed() override { Report("destroy"); }

    void Report(const std::string& hook)
    {
        _trace += (_trace.empty() ? "" : " ") + Name() + "." + hook;
        if (auto plan = plans.extract(hook))
            plan.mapped()();
    }

    std::string& _trace;
    int _order;
};

/// A test that follows the hooks of its probes.
class ProbeTest : public EngineTest
{
protected:
    ~ProbeTest() override { QuitEngine(); }

    Probe& AddProbe(SceneObject& object, int order = 0) { return object.Add<Probe>(trace, order); }
    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

} // namespace Olvane::Testing
