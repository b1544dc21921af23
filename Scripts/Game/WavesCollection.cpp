/*
 * Keeps the campaign's waves in playing order and answers lookups by position, by name or by
 * predecessor. The first frame completes the list and hands each wave the game object.
 */
#include "Scripts/Game/WavesCollection.h"

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/Wave.h"
#include "platform/Core/RefList.h"

namespace Ravelmor
{

void WavesCollection::OnStarted()
{
    BehaviourAware::OnStarted();
    if (Waves.empty())
        Waves = ToRefs(Owner().FindAllInChildren<Wave>(Search::IncludeInactive));
    const LazyGame game;
    for (const Ref<Wave>& wave : Waves)
        wave->Game = *game;
}

Wave* WavesCollection::GetFirstWave() const
{
    return Waves.empty() ? nullptr : Waves.front().Get();
}

Wave* WavesCollection::GetWave(std::string_view name) const
{
    return FindNamed(Waves, name);
}

Wave* WavesCollection::GetNextWave(const Wave& wave) const
{
    // Writing `index + 1 < size` keeps an empty list from wrapping below zero. With three waves
    // the index takes 0 and 1, so the last wave, like an unknown one, ends in null.
    for (std::size_t index = 0; index + 1 < Waves.size(); ++index)
        if (Waves[index].Get() == &wave)
            return Waves[index + 1].Get();
    return nullptr;
}

void WavesCollection::OnLevelEnd()
{
    for (const Ref<Wave>& wave : Waves)
        wave->Owner().SetActive(false);
}

} // namespace Ravelmor
