#pragma once

#include "framework/Modules/App.h"
#include "framework/Modules/Game.h"

/// The game's own classes, as reached through `App`. Each is null when something on the way is missing or of another
/// class.
namespace Olvane::Engine::ModulesExtensions
{

template <class T>
T* GetGame(Ref<App> app = App::Instance())
{
    return app ? dynamic_cast<T*>(app->Game()) : nullptr;
}

template <class T>
T* GetLevel(Ref<App> app = App::Instance())
{
    const Game* game = GetGame<Game>(app);
    return game != nullptr ? dynamic_cast<T*>(game->Level()) : nullptr;
}

} // namespace Olvane::Engine::ModulesExtensions
