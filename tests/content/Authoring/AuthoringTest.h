#pragma once

#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/Template.h"
#include "platform/Scene/World.h"
#include "platform/UI/LayoutRect.h"
#include "tests/driver/GameTest.h"

#include <set>

namespace Ravelmor
{

/// For checks that must hold for everything that is authored, also for what only a late stage would bring to life.
class AuthoringTest : public GameTest
{
protected:
    /// Starts a run of the development edition, and builds one inactive instance of every Template beside it.
    void BootWithEverythingBuilt()
    {
        BootToMenu(Content::Edition::Development);
        StartEmptySky();

        SceneObject& shelf = FindWidget("GUI")->CreateChild("Shelf");
        shelf.Add<LayoutRect>().Place(RectLayout::Stretched());
        shelf.SetActive(false);

        // Building one may create more.
        std::set<std::string> built;
        for (bool foundMore = true; std::exchange(foundMore, false);)
        {
            for (Asset* asset : PerEngine<World>().FindAssets(Type::Of<Template>()))
            {
                if (!built.insert(asset->Name()).second)
                    continue;
                dynamic_cast<Template&>(*asset).Instantiate({.parent = &shelf});
                foundMore = true;
            }
        }
    }
};

} // namespace Ravelmor
