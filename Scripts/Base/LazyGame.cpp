/*
 * Looks the game up when dereferenced and keeps the reference for as long as it tests true.
 */
#include "Scripts/Base/LazyGame.h"

#include "Scripts/Base/RavelmorGame.h"
#include "framework/Extensions/ModulesExtensions.h"

namespace Ravelmor
{

RavelmorGame& LazyGame::operator*() const
{
    if (!_game)
        _game = ModulesExtensions::GetGame<RavelmorGame>();
    return *_game;
}

} // namespace Ravelmor
