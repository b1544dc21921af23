/*
 * Adds to GameTest the shortcuts that flow tests share: entering a saved game, leaving for the
 * background and returning, saving a score, and asking whether any weapon is active.
 */
#pragma once

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Weapon/Weapon.h"
#include "platform/UI/TextLabel.h"
#include "tests/driver/GameTest.h"

#include <algorithm>

namespace Ravelmor
{

/// For tests of the way through pages, stages and dialogs.
class FlowTest : public GameTest
{
protected:
    static bool IsArmed()
    {
        return std::ranges::any_of(Roster().Weapons, [](const Ref<Weapon>& weapon) { return weapon->IsActivated(); });
    }

    /// From the menu into a saved game.
    void ContinueAt(int stageId, int score = 0)
    {
        GamePrefs::Write(PrefsKeys::SavedScore, score);
        GamePrefs::Write(PrefsKeys::SavedStageId, stageId);
        // Must come after both writes and before the press, since it announces the stage read back
        // from what was saved.
        Stages().StageSaved.Raise(Stages().GetSavedStage());
        Press("Continue");
        Step(2);
    }

    void LeaveAndComeBack()
    {
        for (const bool inBackground : {true, false})
        {
            Application::Current().SetInBackground(inBackground);
            // A frame passes in each state, so neither change is skipped.
            Step();
        }
    }

    void SaveScoreAs(std::string_view name)
    {
        Press("Name");
        InputDriver::TypeText(name);
        Press("Save");
    }
};

} // namespace Ravelmor
