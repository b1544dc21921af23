/*
 * Gathers button presses into a string of digits and runs the cheats whose code equals it. A press
 * first drops a stale sequence, then adds its own number, and only then is compared, unless a
 * production build has cheats switched off.
 */
#include "framework/Components/Debug/Cheats.h"

#include "framework/Texts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Olvane::Engine
{

Cheats::Cheats(Ref<AppMeta> appMeta, const Timer& timer) : _appMeta(appMeta), _timer(&timer)
{
    if (!appMeta)
        throw ArgumentNullException("appMeta");
}

void Cheats::AddCheat(const std::vector<int>& inputButtonSequence, std::string cheatName, std::function<void()> action)
{
    RequireMeta();
    if (!action)
        throw ArgumentNullException("action");
    // The numbers are joined with nothing between them, just as presses are, so that both compare
    // as plain text: 1, 2 and 3 make "123".
    _cheatTuples.emplace_back(fmt::to_string(fmt::join(inputButtonSequence, "")), std::move(cheatName),
                              std::move(action));
}

bool Cheats::RemoveCheat(std::string_view cheatName)
{
    RequireMeta();
    return std::erase_if(_cheatTuples, [&](const Cheat& cheat) { return cheat.Item2() == cheatName; }) > 0;
}

void Cheats::OnButtonPressed(int button)
{
    const double now = _timer->RealTimeFloat();

    // The clock goes backward when the timer is reset, which it is for every level.
    if (_lastInputTime > 0 && (now - _lastInputTime > MaxInputTimeDelayInSequence || now < _lastInputTime))
    {
        _currentInputSequence.clear();
        // Forgotten together with the sequence, so that a cheat can fire again in the next one.
        _cheatsInvoked.clear();
    }
    _lastInputTime = now;
    _currentInputSequence += std::to_string(button);

    if (_appMeta && (UseCheatsInProduction || !_appMeta->IsProduction))
        UpdateCheats();
}

void Cheats::RequireMeta() const
{
    if (!_appMeta)
        throw Exception(fmt::format(Texts::Errors::ObjectNotFound, "_appMeta"));
}

void Cheats::UpdateCheats()
{
    // A copy, because an action may add or remove cheats.
    for (const Cheat& cheat : std::vector(_cheatTuples))
    {
        const bool hasFired = std::ranges::find(_cheatsInvoked, cheat.Item2()) != _cheatsInvoked.end();
        if (hasFired || cheat.Item1() != _currentInputSequence)
            continue;
        // Noted before the action runs, so the cheat counts as fired even if its action throws. Of
        // two cheats with the same name and code, only the first fires.
        _cheatsInvoked.push_back(cheat.Item2());
        cheat.Item3()();
    }
}

} // namespace Olvane::Engine
