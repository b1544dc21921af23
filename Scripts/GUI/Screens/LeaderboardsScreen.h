#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/GUI/Screens/SubMenuScreen.h"
#include "platform/Scene/Template.h"

namespace Olvane::Platform
{
class Archive;
class GridLayout;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The page that lists the best scores, with the latest entry highlighted.
class LeaderboardsScreen final : public SubMenuScreen
{
public:
    /// Its children are the rows, which are made anew whenever the page opens.
    Ref<GridLayout> LeaderboardGridLayout;

    /// Its root carries a `LeaderboardScore`.
    Ref<Template> LeaderboardScoreTemplate;

    void Serialize(Archive& archive);

protected:
    void OnActivated() override;

private:
    void AddRow(int index);

    int _hiScoreCount = 10;
    LazyGame _game;
};

} // namespace Ravelmor
