#pragma once

#include "Scripts/Base/LazyGame.h"
#include "framework/Components/GUI/Modal.h"

namespace Ravelmor
{

/// The pause dialog. While it is up, time stands still and the weapons are off.
class PauseModal final : public Modal
{
public:
    /// Closes the dialog and lets time and sound go on. The weapons stay off.
    void Dismiss();

    void OnPlayButtonClick();
    void OnAbandonGameClick();

protected:
    void OnActivated() override;

private:
    LazyGame _game;
};

} // namespace Ravelmor
