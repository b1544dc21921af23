/*
 * Shows the stored settings once the preferences are ready, then stores each change and applies it
 * to the running audio. The stored volume is the raw slider position, and only what goes to the
 * audio is scaled. Without a preferences storage, both handlers do nothing.
 */
#include "Scripts/GUI/Screens/SettingsScreen.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/Sounds.h"
#include "framework/Components/GUI/Checkbox.h"
#include "platform/Core/Time.h"
#include "platform/UI/Controls/Slider.h"

#include <utility>

namespace Ravelmor
{

void SettingsScreen::OnStarted()
{
    Screen::OnStarted();
    if (PrefsStorage::Instance() != nullptr)
        GamePrefs::WhenReady(*this, [this] { ShowStoredSettings(); });
}

void SettingsScreen::ShowStoredSettings()
{
    MusicVolumeSlider->SetValue(GamePrefs::Read(PrefsKeys::MusicVolume, 0.0F));
    SoundsCheckbox->SetState(GamePrefs::Read(PrefsKeys::EffectsEnabled, true));
}

void SettingsScreen::OnSoundsClick(Checkbox& checkbox)
{
    const int frame = Time::FrameCount();
    // A second click in the same frame would flip the switch straight back, so the frame number is
    // stored and compared in one step.
    if (PrefsStorage::Instance() == nullptr || std::exchange(_onSoundsClickFrameCount, frame) == frame)
        return;
    const bool enabled = !GamePrefs::Read(PrefsKeys::EffectsEnabled, true);
    GamePrefs::Write(PrefsKeys::EffectsEnabled, enabled);
    checkbox.SetState(enabled);
    Sounds::SetEffectsEnabled(enabled);
}

void SettingsScreen::OnMusicVolumeMove(const Slider& slider)
{
    if (PrefsStorage::Instance() == nullptr)
        return;
    GamePrefs::Write(PrefsKeys::MusicVolume, slider.Value());
    // A slider at 0.8 is stored as 0.8 but played at 0.4.
    Audio::Instance()->SetMusicVolume(SetMusicVolume(slider.Value()));
}

} // namespace Ravelmor
