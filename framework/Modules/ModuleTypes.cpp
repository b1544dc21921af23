#include "framework/Modules/ModuleTypes.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Audio.h"
#include "framework/Modules/Bootstrap.h"
#include "framework/Modules/GUI.h"
#include "framework/Modules/Game.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "framework/Modules/PrefsStorage.h"
#include "framework/Modules/Screens.h"

namespace Olvane::Engine::inline Modules
{

std::vector<Type> ModuleTypes()
{
    return {
        Type::Of<App>(),    Type::Of<Audio>(),    Type::Of<Bootstrap>(),    Type::Of<Game>(),    Type::Of<GUI>(),
        Type::Of<Modals>(), Type::Of<Overlays>(), Type::Of<PrefsStorage>(), Type::Of<Screens>(),
    };
}

} // namespace Olvane::Engine::inline Modules
