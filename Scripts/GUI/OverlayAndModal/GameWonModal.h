#pragma once

#include "Scripts/GUI/OverlayAndModal/RunResultModal.h"

namespace Ravelmor
{

/// The dialog after the last stage. It has the music to itself for as long as it is up.
class GameWonModal final : public RunResultModal
{
public:
    Ref<TextLabel> WonText;

    void OnCloseGameWonClick() { CloseToMenu(); }

protected:
    void OnActivated() override;
};

} // namespace Ravelmor
