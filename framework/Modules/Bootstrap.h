#pragma once

#include "framework/BehaviourAwareSingleton.h"

#include <functional>
#include <span>

namespace Olvane::Engine
{
inline namespace Modules
{

/// Makes the start-up scene the application's permanent core. It checks that the indispensable modules exist and keeps
/// the modules' root objects across scene loads; from its first frame it times the intros and loads the next scenes.
class Bootstrap final : public BehaviourAwareSingleton<Bootstrap>
{
public:
    using IntroAction = std::function<void(int index)>;

    Event<> LastIntroFinished;

    /// The first replaces the loaded scenes, and the others are added to it.
    std::vector<std::string> SceneNames;

    /// Seconds of real time from the first frame. The intros are over after their sum plus `LastIntroDuration`.
    std::vector<float> IntroStartTimes;
    float LastIntroDuration = 0;

    /// Load at once instead of after the intros.
    bool LoadScenesSimultaneously = false;

    /// One slot for each intro, from the creation hook on. An empty slot is skipped.
    std::span<IntroAction> IntroActions() { return _introActions; }

    void Serialize(Archive& archive);

private:
    void OnAwaken() override;
    void OnFrame() override;

    void EnsureModules();
    void StartIntrosAndLoadScenes();
    Routine PlayIntro(int index, float delay);
    Routine FinishIntros(float delay);
    Routine LoadScenes(float delay);

    std::vector<IntroAction> _introActions;
    bool _introsStarted = false;
};

} // namespace Modules
} // namespace Olvane::Engine
