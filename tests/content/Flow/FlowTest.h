#pragma once

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Weapon/Weapon.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/TextLabel.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace Ravelmor
{

/// For tests of the way through pages, stages and dialogs: what is to be seen and heard, and short cuts past the fight.
class FlowTest : public GameTest
{
protected:
    static int GameScore() { return CurrentGame().Score->GameScore(); }
    static int StageId() { return CurrentLevel().Stage()->Id(); }
    static StagesCollection& Stages() { return *CurrentGame().StagesCollection; }

    /// The one page, dialog, overlay or part of them of this class, whether it shows or not.
    template <class T>
    static T& The()
    {
        return *Ref(FindInScenes<T>(Search::IncludeInactive));
    }

    template <class T>
    static bool IsUp()
    {
        return The<T>().IsRunning();
    }

    static bool IsArmed()
    {
        return std::ranges::any_of(CurrentGame().Weapons->Weapons,
                                   [](const Ref<Weapon>& weapon) { return weapon->IsActivated(); });
    }

    /// How many sources play a clip whose path holds this text.
    static int Playing(std::string_view clip)
    {
        return static_cast<int>(std::ranges::count_if(FindAllInScenes<AudioSource>(), [&](const AudioSource* source) {
            return source->IsPlaying() && source->Clip()->Name().find(clip) != std::string::npos;
        }));
    }

    /// From the menu into a saved game.
    void ContinueAt(int stageId, int score = 0)
    {
        GamePrefs::Write(PrefsKeys::SavedScore, score);
        GamePrefs::Write(PrefsKeys::SavedStageId, stageId);
        Stages().StageSaved.Raise(Stages().GetSavedStage());
        Press("Continue");
        Step(2);
    }

    static void SkipToLastWave()
    {
        while (!CurrentLevel().Stage()->AreAllWavesSpawned())
            CurrentLevel().LoadNextWave();
    }

    static void FinishStage()
    {
        SkipToLastWave();
        CurrentLevel().LoadNextWave();
    }

    static void DoomPlanet() { CurrentLevel().Planet()->ApplyDamage(nullptr, CurrentLevel().Planet()->Health()); }

    void LoseGame()
    {
        DoomPlanet();
        RunUntil([] { return CanTap("Try Again"); });
    }

    void AbandonGame()
    {
        Press("Pause");
        Press("Abandon Game");
        Step(2);
    }

    void LeaveAndComeBack()
    {
        for (const bool inBackground : {true, false})
        {
            Application::Current().SetInBackground(inBackground);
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
