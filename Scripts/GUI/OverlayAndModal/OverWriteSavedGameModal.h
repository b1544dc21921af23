#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/GUI/OverlayAndModal/QuestionModal.h"

namespace Ravelmor
{

/// Asks, over the main menu, before a new game replaces the saved one.
class OverWriteSavedGameModal final : public QuestionModal
{
public:
    void OnConfirmClicked() override;

private:
    LazyGame _game;
};

} // namespace Ravelmor
