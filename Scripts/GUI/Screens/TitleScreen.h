#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Screen.h"

namespace Olvane::Platform
{
class ClipPlayer;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The first page: the logo's animation, whose end, or a tap, leads to the menu.
class TitleScreen final : public Screen
{
public:
    Ref<ClipPlayer> TitleLogoAnimation;

    void OnAnimationStartEvent();
    void OnAnimationEndEvent();
    void OnScreenClick();

protected:
    void OnActivated() override;
};

} // namespace Ravelmor
