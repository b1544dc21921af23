#pragma once

#include "Scripts/Prelude.h"

namespace Ravelmor
{

class RavelmorGame;

/// A reference to the game mode that looks it up on first use, so that its holder may be created in any order.
class LazyGame
{
public:
    RavelmorGame& operator*() const;
    RavelmorGame* operator->() const { return &**this; }

private:
    mutable Ref<RavelmorGame> _game;
};

} // namespace Ravelmor
