/*
 * Holds the stages of a game, tracks the selected one and remembers in the preferences where to
 * resume. `_currentStage` and `_currentStageIndex` must always point to the same entry, as the
 * next stage is found from the index. Saves hold a stage's id, which follows from its place among
 * its siblings, so reordering the stages changes what an old save means.
 */
#include "Scripts/Game/StagesCollection.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/LazyGame.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/Stage.h"
#include "platform/Core/RefList.h"

namespace Ravelmor
{

namespace
{
constexpr int NoStageId = -1;
}

void StagesCollection::OnStarted()
{
    BehaviourAware::OnStarted();
    // Inactive objects are included because a stage is active only while it runs.
    if (Stages.empty())
        Stages = ToRefs(Owner().FindAllInChildren<Stage>(Search::IncludeInactive));
    const LazyGame game;
    for (const Ref<Stage>& stage : Stages)
        stage->Game = *game;
}

Stage* StagesCollection::GetStage(int index) const
{
    return index >= 0 && index < std::ssize(Stages) ? Stages[index].Get() : nullptr;
}

Stage* StagesCollection::GetStageById(int id) const
{
    for (const Ref<Stage>& stage : Stages)
        if (stage->Id() == id)
            return stage.Get();
    return nullptr;
}

void StagesCollection::Select(int index)
{
    // The checked lookup comes first, so a bad index throws before either member changes.
    _currentStage = Stages.at(index);
    _currentStageIndex = index;
}

void StagesCollection::StartNewGame()
{
    Select(0);
}

Stage* StagesCollection::LoadNextStage()
{
    if (IsStageFinal())
        return nullptr;
    Select(_currentStageIndex + 1);
    return CurrentStage();
}

bool StagesCollection::IsStageFinal() const
{
    return GetStage(_currentStageIndex + 1) == nullptr;
}

Stage* StagesCollection::GetSavedStage() const
{
    // Ids start at 1, so the default of -1 matches no stage.
    return GetStageById(GamePrefs::Read(PrefsKeys::SavedStageId, NoStageId));
}

// Saves the stage after the current one. On the final stage nothing is written and the earlier
// save stays.
void StagesCollection::SaveStageProgress()
{
    if (Stage* next = GetStage(_currentStageIndex + 1))
        StoreSavedStage(next);
}

void StagesCollection::LoadSavedStage()
{
    // Selects the first stage as the fallback for a missing or unknown saved id.
    StartNewGame();
    Stage* saved = GetSavedStage();
    if (saved == nullptr)
        return;
    _currentStage = saved;
    for (int index = 0; index < std::ssize(Stages); ++index)
        if (Stages[index]->Id() == saved->Id())
            _currentStageIndex = index;
}

void StagesCollection::ClearSavedStage()
{
    StoreSavedStage(nullptr);
}

void StagesCollection::StoreSavedStage(Stage* stage)
{
    GamePrefs::Write(PrefsKeys::SavedStageId, stage != nullptr ? stage->Id() : NoStageId);
    StageSaved.Raise(stage);
}

// Deactivates the stages directly rather than through `Stage::End`, which would raise
// `StageFinished`.
void StagesCollection::OnLevelEnd()
{
    for (const Ref<Stage>& stage : Stages)
        stage->Owner().SetActive(false);
}

} // namespace Ravelmor
