/*
 * Drives a checkbox through its states and reads the result from the colours of its two images:
 * hiding an image means alpha 0, showing it means alpha 1. A second case leaves the images out and
 * expects the logged exception.
 */
#include "framework/Components/GUI/Checkbox.h"

#include "platform/UI/Image.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

using CheckboxTest = Testing::EngineTest;

TEST_F(CheckboxTest, ShowsOneImageAtATimeInTheEnabledImagesColour)
{
    SceneObject& object = SceneObject::Create("Checkbox");
    // Kept inactive until both images are assigned; a checkbox added to an active object without
    // them logs an exception.
    object.SetActive(false);
    auto& checkbox = object.Add<Checkbox>();
    checkbox.EnabledImage = object.CreateChild("On").Add<Image>();
    checkbox.DisabledImage = object.CreateChild("Off").Add<Image>();
    checkbox.EnabledImage->SetColor({0, 1, 0, 0.5});
    checkbox.SetState(false);
    object.SetActive(true);
    Step();
    // The 0.5 alpha given above survives in neither image.
    EXPECT_EQ(checkbox.EnabledImage->Color(), Color(0, 1, 0, 0));
    EXPECT_EQ(checkbox.DisabledImage->Color(), Color(0, 1, 0, 1));

    checkbox.Toggle();
    EXPECT_EQ(checkbox.EnabledImage->Color(), Color(0, 1, 0, 1));
    EXPECT_EQ(checkbox.DisabledImage->Color(), Color(0, 1, 0, 0));
}

TEST_F(CheckboxTest, NeedsItsImages)
{
    SceneObject::Create("Checkbox").Add<Checkbox>();
    EXPECT_EQ(TakeLogged(LogType::Exception, "'EnabledImage'"), 1);
}

} // namespace
} // namespace Olvane::Engine
