#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Scene.h"

namespace Ravelmor
{
class WeaponsCollection;
} // namespace Ravelmor

namespace Ravelmor::Content
{

/// What lies over what. The bonus pop-ups join the overlays.
enum class InterfaceLayer
{
    Overlays,
    Screens,
    Modals,
    Console
};

/// Gives an object a canvas of its own, on which its children take touches.
void MakeLayer(SceneObject& object, InterfaceLayer layer);

/// Adds the GUI root with every page, dialog and overlay.
void AddInterface(Scene& scene, WeaponsCollection& weapons);

} // namespace Ravelmor::Content
