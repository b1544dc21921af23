#pragma once

#include "Scripts/GUI/Screens/SubMenuScreen.h"

namespace Olvane::Engine
{
class Checkbox;
} // namespace Olvane::Engine

namespace Olvane::Platform
{
class Slider;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The page with the switch for the sound effects and the slider for the music.
class SettingsScreen final : public SubMenuScreen
{
public:
    Ref<Checkbox> SoundsCheckbox;
    Ref<Slider> MusicVolumeSlider;

    /// The music volume that a value of the slider stands for.
    static float SetMusicVolume(float savedValue) { return savedValue * 0.5F; }

    /// Inverts the stored switch, at most once a frame, and shows the result on `checkbox`.
    void OnSoundsClick(Checkbox& checkbox);
    void OnMusicVolumeMove(const Slider& slider);

protected:
    void OnStarted() override;

private:
    void ShowStoredSettings();

    int _onSoundsClickFrameCount = 0;
};

} // namespace Ravelmor
