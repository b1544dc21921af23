#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Overlay.h"

namespace Olvane::Platform
{
class ClipPlayer;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Stage;

/// The banner that announces a stage. Its animation switches it off again.
class StageInfo final : public Overlay
{
public:
    Ref<TextLabel> StageInfoText;
    Ref<ClipPlayer> StageInfoAnimation;

    using Overlay::SetActive;
    void SetActive(bool value, const Stage& stage);
};

} // namespace Ravelmor
