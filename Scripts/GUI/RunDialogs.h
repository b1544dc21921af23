#pragma once

namespace Ravelmor
{
class Stage;
}

/// The page and the three dialogs that interrupt a run. Only one of them is up at a time, and none outside a run: their
/// buttons all rely on a level, and on weapons that nobody else switches on behind them.
namespace Ravelmor::RunDialogs
{

/// Gives way to whichever of the four is already up.
void ShowPause();

// Each of these takes the place of whichever is up.
void ShowStageComplete(const Stage& stage);
void ShowGameOver();
void ShowGameWon();

void CloseAll();

} // namespace Ravelmor::RunDialogs
