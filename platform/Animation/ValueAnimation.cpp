#include "platform/Animation/ValueAnimation.h"

#include "platform/Core/EngineLog.h"
#include "platform/Core/PerEngine.h"
#include "platform/Core/Time.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>
#include <list>

namespace Olvane::Platform
{

namespace
{

struct StartedValue
{
    std::uint64_t id;
    Ref<Object> target;
    std::function<void(float share)> apply;
    ValueAnimation::Completion onCompleted;
    float duration;
    Easing easing;
    double elapsed = 0;
    bool hasEnded = false;

    bool IsRunning() const { return !hasEnded && target; }

    void Step()
    {
        elapsed += Time::FrameTime();
        const bool isComplete = !(elapsed < duration);
        hasEnded = isComplete;
        apply(isComplete ? 1 : Ease(easing, static_cast<float>(elapsed / duration)));
        if (isComplete && onCompleted && target)
            onCompleted();
    }
};

/// A list, so that a callback may start more while its own entry is in use. Ended ones are dropped after the pass.
struct StartedValues
{
    std::list<StartedValue> entries;
    std::uint64_t lastId = 0;

    StartedValue* Find(std::uint64_t id)
    {
        const auto entry = std::find_if(entries.begin(), entries.end(), [id](auto& other) { return other.id == id; });
        return entry != entries.end() ? &*entry : nullptr;
    }
};

template <class T, class Setter>
std::uint64_t StartValue(Object& target, Setter set, T from, T to, float duration, Easing easing,
                         ValueAnimation::Completion onCompleted)
{
    auto& started = PerEngine<StartedValues>();
    const auto apply = [=](float share) { set(glm::mix(from, to, share)); };
    started.entries.push_back({++started.lastId, target, apply, std::move(onCompleted), duration, easing});
    return started.lastId;
}

} // namespace

ValueAnimation ValueAnimation::Scale(SceneObject& target, Vector3 to, float duration, Easing easing,
                                     Completion onCompleted)
{
    const auto set = [&target](Vector3 scale) { target.SetLocalScale(scale); };
    return ValueAnimation(StartValue(target, set, target.LocalScale(), to, duration, easing, std::move(onCompleted)));
}

ValueAnimation ValueAnimation::Position(SceneObject& target, Vector3 to, float duration, Easing easing,
                                        Completion onCompleted)
{
    const auto set = [&target](Vector3 position) { target.SetPosition(position); };
    return ValueAnimation(StartValue(target, set, target.Position(), to, duration, easing, std::move(onCompleted)));
}

ValueAnimation ValueAnimation::Float(Object& target, std::function<void(float)> set, float from, float to,
                                     float duration, Easing easing, Completion onCompleted)
{
    return ValueAnimation(StartValue(target, std::move(set), from, to, duration, easing, std::move(onCompleted)));
}

bool ValueAnimation::IsRunning() const
{
    const StartedValue* entry = PerEngine<StartedValues>().Find(_id);
    return entry != nullptr && entry->IsRunning();
}

void ValueAnimation::Remove()
{
    if (StartedValue* entry = PerEngine<StartedValues>().Find(std::exchange(_id, 0)))
        entry->hasEnded = true;
}

void ValueAnimation::StepAll()
{
    auto& started = PerEngine<StartedValues>();
    const std::uint64_t lastOfThisPass = started.lastId;
    for (StartedValue& entry : started.entries)
        if (entry.id <= lastOfThisPass && entry.IsRunning())
            RunGuarded([&] { entry.Step(); }, entry.target.Get());
    started.entries.remove_if([](const StartedValue& entry) { return !entry.IsRunning(); });
}

} // namespace Olvane::Platform
