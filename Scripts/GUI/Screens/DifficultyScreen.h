#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/GUI/Screens/SubMenuScreen.h"

namespace Ravelmor
{

/// The page on which the difficulty is chosen.
class DifficultyScreen final : public SubMenuScreen
{
public:
    /// 0 is Easy, 1 Medium and 2 Hard.
    void OnSetDifficultyClick(int value);

private:
    LazyGame _game;
};

} // namespace Ravelmor
