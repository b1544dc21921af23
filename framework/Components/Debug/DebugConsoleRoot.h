#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class Button;
class TextField;
class TextLabel;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// The parts of the console's UI, on the root of its Template.
class DebugConsoleRoot : public SceneComponent
{
public:
    Ref<TextLabel> LogText;
    Ref<TextField> LogInput;
    Ref<Button> SendButton;
};

} // namespace Olvane::Engine
