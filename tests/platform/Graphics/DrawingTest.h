/*
 * Sets up an engine with an offscreen device, a main camera and a canvas, and compares the colours
 * of single pixels with what a test expects. Tests place boxes and images by rectangles measured
 * from the lower left corner, and probes use the same corner, so a box at {0, 0, 10, 10} is seen
 * at (5, 5).
 */
#pragma once

#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>

namespace Olvane::Testing
{

/// Draws through real GL, with the few plain sprites of the tests' own resources.
class DrawingTest : public EngineTest
{
protected:
    static constexpr Color Black = Rgb(0x000000);
    static constexpr Color White = Rgb(0xFFFFFF);
    static constexpr Color Red = Rgb(0xFF0000);
    static constexpr Color Green = Rgb(0x00FF00);
    static constexpr Color Blue = Rgb(0x0000FF);
    static constexpr Color Grey = Rgb(0x808080);

    struct Probe
    {
        int x;
        int y;
        Color color;
    };

    DrawingTest() { StartWith(RAVELMOR_TEST_RESOURCE_DIR); }

    // The path is set before the restart so that the new engine starts with it. A second call
    // builds a new scene, and pointers or references into the earlier one are void after it.
    void StartWith(const std::filesystem::path& resources)
    {
        host.resourcePath = resources;
        RestartEngine();
        device = &GlesDevice::InstallOffscreen();
        camera = &SceneObject::Create("camera");
        camera->SetTag(Camera::MainTag);
        camera->Add<Camera>().MoveToRest();
        canvas = &SceneObject::Create("canvas");
        canvas->Add<Canvas>();
    }

    /// An object with a rectangle, placed from its parent's lower left corner. Without a parent it is on the play
    /// field.
    static SceneObject& AddBox(SceneObject* parent, Rect rect)
    {
        SceneObject& object = parent != nullptr ? parent->CreateChild("box") : SceneObject::Create("box");
        // The offset is that of the centre: a rect of {100, 0, 10, 10} goes to (105, 5) from the
        // corner.
        object.Add<LayoutRect>().Place(RectLayout::At({0, 0}, rect.Center(), rect.Size()));
        return object;
    }

    static Image& AddImage(SceneObject* parent, Rect rect, Color color = White, Sprite* sprite = nullptr)
    {
        auto& image = AddBox(parent, rect).Add<Image>(sprite);
        image.SetColor(color);
        return image;
    }

    void ExpectPixels(std::initializer_list<Probe> probes)
    {
        // The capture shows the scene as it stands, so no step is needed between a change and its
        // check.
        const Screenshot shot = device->Capture();
        for (const auto& [x, y, color] : probes)
        {
            const glm::ivec3 seen = shot.At(x, y);
            // The distance is taken over the three colour channels together, on a scale of 255,
            // which leaves room for rounding in blends.
            EXPECT_LT(glm::distance(Vector3(seen), Vector3(color) * 255.0F), 5)
                << fmt::format("({}, {}) is {} {} {}", x, y, seen.r, seen.g, seen.b);
        }
    }

    GlesDevice* device = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* canvas = nullptr;
};

} // namespace Olvane::Testing
