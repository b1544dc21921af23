/*
 * Moves values from a start to an end over scaled time and hands each value on the way to a
 * setter. The three factories put an entry in a per-engine list and return a handle that holds its
 * id. `StepAll` adds one frame's time to the running entries, so it is due once a frame, and then
 * recycles those that have ended. Handles look their entry up by id, so one whose entry has been
 * recycled finds nothing.
 */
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
    // Started entries count from 1, so the 0 of an empty handle or a recycled entry matches none
    // of them.
    std::uint64_t id = 0;
    Ref<Object> target;
    std::function<void(Vector3)> set;
    Vector3 from;
    Vector3 to;
    ValueAnimation::Completion onCompleted;
    float duration = 0;
    Easing easing = Easing::Linear;
    double elapsed = 0;
    bool hasEnded = false;

    // The setters made for scene objects hold a plain reference to the target, so this must be
    // true before a step calls them.
    bool IsRunning() const { return !hasEnded && target; }

    void Step()
    {
        elapsed += Time::FrameTime();
        // Negated so that a duration of zero, below zero or NaN completes at once and never
        // reaches the division. With a duration of 0.5 and 0.125 elapsed, the fraction given to
        // `Ease` is 0.25.
        const bool isComplete = !(elapsed < duration);
        // Set before the setter and the completion run, so that both see an animation that has
        // ended on its last step.
        hasEnded = isComplete;
        set(glm::mix(from, to, isComplete ? 1 : Ease(easing, static_cast<float>(elapsed / duration))));
        // The setter may have destroyed the target, and then there is no completion.
        if (isComplete && onCompleted && target)
            onCompleted();
    }
};

/// A list, so that a callback may start more while its own entry is in use. Ended ones are set aside after the pass
/// and used again, so that starting one does not usually allocate.
struct StartedValues
{
    std::list<StartedValue> entries;
    std::list<StartedValue> spare;
    std::uint64_t lastId = 0;

    StartedValue* Find(std::uint64_t id)
    {
        const auto entry = std::find_if(entries.begin(), entries.end(), [id](auto& other) { return other.id == id; });
        return entry != entries.end() ? &*entry : nullptr;
    }
};

// Takes a spare entry, or makes one, and overwrites all of it; `elapsed` and `hasEnded` are not
// listed and so return to their defaults. Splicing moves the node itself, which leaves references
// to other entries valid while `StepAll` is walking the list.
std::uint64_t StartValue(Object& target, std::function<void(Vector3)> set, Vector3 from, Vector3 to, float duration,
                         Easing easing, ValueAnimation::Completion onCompleted)
{
    auto& started = PerEngine<StartedValues>();
    if (started.spare.empty())
        started.spare.emplace_back();
    started.entries.splice(started.entries.end(), started.spare, started.spare.begin());
    started.entries.back() = {++started.lastId,       target,   std::move(set), from, to,
                              std::move(onCompleted), duration, easing};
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
    // The number travels as a vector with three equal parts, of which only x is read back.
    const auto setFirst = [set = std::move(set)](Vector3 value) { set(value.x); };
    return ValueAnimation(
        StartValue(target, setFirst, Vector3(from), Vector3(to), duration, easing, std::move(onCompleted)));
}

bool ValueAnimation::IsRunning() const
{
    const StartedValue* entry = PerEngine<StartedValues>().Find(_id);
    return entry != nullptr && entry->IsRunning();
}

void ValueAnimation::Remove()
{
    // The entry is only marked, because this may be called from a callback while `StepAll` is on
    // that very entry. The sweep at the end of a pass takes it out.
    if (StartedValue* entry = PerEngine<StartedValues>().Find(std::exchange(_id, 0)))
        entry->hasEnded = true;
}

void ValueAnimation::StepAll()
{
    auto& started = PerEngine<StartedValues>();
    // Callbacks append to the list that is being walked. If this is 7 and a callback starts number
    // 8, the loop reaches 8 but leaves it for the next pass.
    const std::uint64_t lastOfThisPass = started.lastId;
    for (StartedValue& entry : started.entries)
        if (entry.id <= lastOfThisPass && entry.IsRunning())
            RunGuarded([&] { entry.Step(); }, entry.target.Get());
    for (auto next = started.entries.begin(); next != started.entries.end();)
    {
        // Advanced before the splice, after which this iterator would walk the spare list instead.
        const auto entry = next++;
        if (entry->IsRunning())
            continue;
        *entry = {};
        // Emptied first, so that a spare entry keeps nothing alive that its callbacks had
        // captured.
        started.spare.splice(started.spare.end(), started.entries, entry);
    }
}

} // namespace Olvane::Platform
