/*
 * Builds the "Positions" canvas from data: each place becomes a layout object hung on an anchor,
 * and those for spawning also get a spawn area component. GamePositions collects them by kind.
 * Each place is a direct child of the canvas object under its name in the data, and the campaign
 * finds spawn areas by that name, so two areas with one name could not be told apart.
 */
#include "content/Game/Positions.h"

#include "Scripts/Game/SpawnArea/LineSpawnArea.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "platform/Storage/DataFile.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

/// A named point of the screen. It hangs on an anchor, so that it follows the edges of a wider or taller screen.
struct Place
{
    std::string name;
    Vector2 anchor;
    Vector2 offset;

    /// For a line: from its middle to one end.
    Vector2 reach;

    void Serialize(Archive& archive)
    {
        archive.Field("Name", name);
        archive.Field("Anchor", anchor);
        archive.Field("Offset", offset);
        archive.Field("Reach", reach);
    }
};

SceneObject& AddPlace(SceneObject& parent, const Place& place)
{
    SceneObject& object = parent.CreateChild(place.name);
    // The size is zero because a place is only a point.
    object.Add<LayoutRect>().Place(RectLayout::At(place.anchor, place.offset, {0, 0}));
    return object;
}

LineSpawnArea& AddLine(SceneObject& parent, const Place& place)
{
    auto& line = AddPlace(parent, place).Add<LineSpawnArea>();
    line.A = line.Owner().CreateChild("A");
    line.B = line.Owner().CreateChild("B");
    line.A->SetLocalPosition(-place.reach);
    line.B->SetLocalPosition(place.reach);
    return line;
}

} // namespace

GamePositions& AddPositions(SceneObject& parent)
{
    const DataNode data = DataFile::Load("Data/positions");
    SceneObject& root = parent.CreateChild("Positions");
    // Added before the places, so that the canvas is there when their anchored rects are created
    // under it.
    root.Add<Canvas>();

    auto& positions = root.Add<GamePositions>();
    positions.PlanetPosition = AddPlace(root, data["Planet"].As<Place>());
    for (const Place& place : data["SpawnPoints"].As<std::vector<Place>>())
        positions.SpawnPoints.emplace_back(AddPlace(root, place).Add<PointSpawnArea>());
    for (const Place& place : data["SpawnLines"].As<std::vector<Place>>())
        positions.SpawnLines.emplace_back(AddLine(root, place));
    for (const Place& place : data["Waypoints"].As<std::vector<Place>>())
        positions.Waypoints.emplace_back(AddPlace(root, place));
    return positions;
}

} // namespace Ravelmor::Content
