/*
 * Builds the settings page from two rows, a sound switch and a music slider. Both rows start as
 * the same plate with an icon and a name, and the control is added to it afterwards. The control
 * is stored in the page before its event is subscribed; the handlers read it back from the page's
 * field when the event fires and pass it to `SettingsScreen`.
 */
#include "Scripts/GUI/Screens/SettingsScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "framework/Components/GUI/Checkbox.h"
#include "platform/UI/Controls/Slider.h"

namespace Ravelmor::Content
{

namespace
{

// `name` serves as both the object's name and the text shown.
Image& AddSettingRow(SceneObject& panel, const std::string& name, const char* icon, const RectLayout& layout)
{
    Image& row = AddPlate(panel, name, "ui/row", layout);
    // Measured from the top left, so the icon and the name sit alike in the 120-high row and the
    // 210-high one, whose lower part is left to the slider.
    AddPicture(row.Owner(), "Icon", icon, RectLayout::At(Anchor::TopLeft, {66, -60}, {64, 64}));
    AddLabel(row.Owner(), "Name", RectLayout::At(Anchor::TopLeft, {290, -60}, {340, 60}),
             Lettering::Plain(38, Palette::Text, TextAlign::Left), name);
    return row;
}

Checkbox& AddCheckbox(SceneObject& row)
{
    auto& checkbox = AddBox(row, "Checkbox", RectLayout::At(Anchor::Right, {-70, 0}, {72, 72})).Add<Checkbox>();
    checkbox.EnabledImage = AddPicture(checkbox.Owner(), "On", "ui/checkboxOn", RectLayout::Stretched());
    checkbox.DisabledImage = AddPicture(checkbox.Owner(), "Off", "ui/checkboxOff", RectLayout::Stretched());
    checkbox.EnabledImage->SetColor(Palette::Cyan);
    return checkbox;
}

Slider& AddSlider(SceneObject& row)
{
    // Alpha 0 hides this image, yet it takes touches, so a finger need not hit the thin track
    // drawn inside it.
    auto& touchArea = AddBox(row, "Slider", Band(Anchor::Bottom, 62, 100, 16)).Add<Image>();
    touchArea.SetAlpha(0);
    touchArea.SetTakesTouches(true);

    auto& slider = touchArea.Owner().Add<Slider>();
    SceneObject& track =
        AddBar(slider.Owner(), "Track", Palette::Faded(Palette::MutedText, 0.3F), Band(Anchor::Center, 0, 16, 44))
            .Owner();
    slider.Fill = AddBar(track, "Fill", Palette::Cyan, RectLayout::Stretched()).Owner().Get<LayoutRect>();
    slider.Knob = AddPicture(track, "Knob", "ui/sliderKnob").Owner().Get<LayoutRect>();
    return slider;
}

} // namespace

void AddSettingsPage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Settings");
    auto& page = sheet.root.Add<SettingsScreen>();
    SceneObject& panel = AddSubMenuFrame(sheet, page, "Settings", 430);

    // The whole row is the checkbox's button. It is not tinted, since the checkbox sets its own colours.
    Button& sounds = MakeButton(AddSettingRow(panel, "Sound effects", "ui/iconSound", Centered({0, 115}, {590, 120})));
    ControlLook look = ControlLook::Unchanging();
    look.pressedScale = 0.97F;
    sounds.SetLook(look);
    page.SoundsCheckbox = AddCheckbox(sounds.Owner());
    sounds.Clicked.Subscribe(&page, [&page] { page.OnSoundsClick(*page.SoundsCheckbox); });

    // Spans -175 to 35, which leaves a gap of 20 below the sound row at 55 to 175.
    Image& music = AddSettingRow(panel, "Music", "ui/iconMusic", Centered({0, -70}, {590, 210}));
    page.MusicVolumeSlider = AddSlider(music.Owner());
    page.MusicVolumeSlider->ValueChanged.Subscribe(&page, [&page] { page.OnMusicVolumeMove(*page.MusicVolumeSlider); });
}

} // namespace Ravelmor::Content
