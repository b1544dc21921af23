/*
 * Gathers the framework's module classes into one list of type handles.
 */
#include "framework/Modules/ModuleTypes.h"

#include "framework/Modules/Ads.h"
#include "framework/Modules/Analytics.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Assets.h"
#include "framework/Modules/Audio.h"
#include "framework/Modules/Bootstrap.h"
#include "framework/Modules/GUI.h"
#include "framework/Modules/Game.h"
#include "framework/Modules/Inputs.h"
#include "framework/Modules/Localization.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "framework/Modules/PrefsStorage.h"
#include "framework/Modules/Screens.h"
#include "framework/Modules/Social.h"

namespace Olvane::Engine
{
inline namespace Modules
{

std::vector<Type> ModuleTypes()
{
    // The list is kept by hand, in alphabetical order, and nothing here notices a module that is
    // left out. Type::Of names the class itself, so a new entry also needs its header included
    // above. Each call builds a new vector, so a caller may change its copy without affecting
    // others.
    return {
        Type::Of<Ads>(),          Type::Of<Analytics>(),    Type::Of<App>(),    Type::Of<Assets>(),
        Type::Of<Audio>(),        Type::Of<Bootstrap>(),    Type::Of<Game>(),   Type::Of<GUI>(),
        Type::Of<Inputs>(),       Type::Of<Localization>(), Type::Of<Modals>(), Type::Of<Overlays>(),
        Type::Of<PrefsStorage>(), Type::Of<Screens>(),      Type::Of<Social>(),
    };
}

} // namespace Modules
} // namespace Olvane::Engine
