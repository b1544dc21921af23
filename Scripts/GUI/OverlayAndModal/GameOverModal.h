#pragma once

#include "Scripts/GUI/OverlayAndModal/RunResultModal.h"

namespace Ravelmor
{

/// The dialog after the planet's death.
class GameOverModal final : public RunResultModal
{
public:
    /// Goes back to the last save without leaving the level.
    void OnTryAgainClick();
    void OnAbandonGameClick() { CloseToMenu(); }

protected:
    void OnActivated() override;
};

} // namespace Ravelmor
