/*
 * Builds the scene that tests of controls share: a canvas that can receive input, and helpers that
 * place panels, buttons and text fields in the middle of it. The helpers subscribe to the controls
 * and gather what they report in shared members, which the tests compare after stepping.
 */
#pragma once

#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/Controls/Raycaster.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "platform/UI/TextLabel.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{

/// A canvas with an event system, on which a test places controls of 200 x 100.
class ControlsTest : public EngineTest
{
protected:
    // The middle of a screen of 720 x 1280. A panel of 200 x 100 there covers 260 to 460 by 590 to
    // 690, well away from Elsewhere.
    static constexpr Vector2 Center{360, 640};
    static constexpr Vector2 Elsewhere{50, 50};

    ControlsTest()
    {
        canvas.Add<Canvas>();
        canvas.Add<Raycaster>();
        canvas.Add<EventSystem>();
    }

    /// Nothing takes a touch before it has been drawn, so the fixture's controls are on screen when a test begins.
    void SetUp() override { Step(); }

    static SceneObject& AddPanel(SceneObject& parent, Vector2 offset = {0, 0}, Vector2 size = {200, 100})
    {
        SceneObject& panel = parent.CreateChild("Panel");
        panel.Add<LayoutRect>().Place(RectLayout::At({0.5F, 0.5F}, offset, size));
        panel.Add<Image>();
        return panel;
    }

    Button& AddButton(SceneObject& parent)
    {
        auto& button = AddPanel(parent).Add<Button>();
        button.Clicked.Subscribe([this] { ++clicks; });
        return button;
    }

    TextField& AddTextField()
    {
        SceneObject& panel = AddPanel(canvas);
        // The panel stays inactive until label and placeholder are assigned, so the field is first
        // enabled with both in place.
        panel.SetActive(false);
        SceneObject& text = panel.CreateChild("Text");
        text.Add<LayoutRect>().Place(RectLayout::Stretched());

        auto& field = panel.Add<TextField>();
        field.Label = text.Add<TextLabel>();
        field.Placeholder = panel.CreateChild("Placeholder");
        field.EditEnded.Subscribe([this](const std::string& line) { endedEdits.push_back(line); });
        panel.SetActive(true);
        return field;
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
    int clicks = 0;
    std::vector<std::string> endedEdits;
};

} // namespace Olvane::Testing
