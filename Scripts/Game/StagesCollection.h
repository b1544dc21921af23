#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <vector>

namespace Ravelmor
{

class Stage;

/// The campaign: the stages in order, the one being played, and the one that a resumed game starts at.
class StagesCollection final : public BehaviourAware
{
public:
    /// Raised with the stage that was saved, or with null when the saved stage was cleared.
    Event<Stage*> StageSaved;

    /// Left empty, it becomes every stage below this object on the first frame.
    std::vector<Ref<Stage>> Stages;

    Stage* CurrentStage() const { return _currentStage.Get(); }
    Stage* GetStage(int index) const;
    Stage* GetStageById(int id) const;

    void StartNewGame();

    /// Makes the following stage current and returns it; null after the last.
    Stage* LoadNextStage();
    bool IsStageFinal() const;

    bool IsStageSaved() const { return GetSavedStage() != nullptr; }
    Stage* GetSavedStage() const;

    /// Saves the stage after the current one, if there is one.
    void SaveStageProgress();
    void LoadSavedStage();
    void ClearSavedStage();

    void OnLevelEnd();

protected:
    void OnStarted() override;

private:
    void Select(int index);
    void StoreSavedStage(Stage* stage);

    Ref<Stage> _currentStage;
    int _currentStageIndex = 0;
};

} // namespace Ravelmor
