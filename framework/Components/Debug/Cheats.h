#pragma once

#include "framework/Components/App/AppMeta.h"
#include "framework/Components/App/Timer.h"
#include "framework/Containers/Tuple.h"

#include <functional>
#include <string>
#include <vector>

namespace Olvane::Engine
{

/// Recognises cheat codes: quick sequences of numbered buttons. A code must be the whole sequence so far, and fires
/// once in it.
class Cheats
{
public:
    /// A longer pause between two presses, in seconds, starts a new sequence.
    static constexpr float MaxInputTimeDelayInSequence = 0.5F;

    bool UseCheatsInProduction = false;

    /// The timer must outlive this.
    Cheats(Ref<AppMeta> appMeta, const Timer& timer);

    void AddCheat(const std::vector<int>& inputButtonSequence, std::string cheatName, std::function<void()> action);

    /// Removes every cheat of that name; false when there was none.
    bool RemoveCheat(std::string_view cheatName);

    void OnButtonPressed(int button);

private:
    /// The digits of the sequence, the name and the action.
    using Cheat = Containers::Tuple<std::string, std::string, std::function<void()>>;

    void RequireMeta() const;
    void UpdateCheats();

    Ref<AppMeta> _appMeta;
    const Timer* _timer;
    std::vector<Cheat> _cheatTuples;
    std::string _currentInputSequence;
    std::vector<std::string> _cheatsInvoked;
    double _lastInputTime = 0;
};

} // namespace Olvane::Engine
