/*
 * Checks where spawn points and waypoints end up: converted to world space through a camera, moved
 * by overrides, looked up by name or drawn along a line. The named areas give one fixed point, so
 * they can be compared exactly, while the line area is sampled.
 */
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/LineSpawnArea.h"
#include "platform/Graphics/Camera.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

class GamePositionsTest : public GameModeFixture
{
protected:
    /// One that sees the world moved by `offset` against the screen.
    static Camera& CreateCamera(Vector2 offset)
    {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>().MoveToRest();
        // The offset is added to the rest position, so {0, 0} means the undisturbed view.
        camera.Owner().SetPosition(camera.Owner().Position() + Vector3(offset, 0));
        return camera;
    }

    Vector2 PointOf(const char* name) { return game->GamePositions->FindSpawnArea(name)->GenerateSpawnPoint(); }
};

TEST_F(GamePositionsTest, ConversionRoundsHalvesToEvenAndDoesNotDrift)
{
    Boot();
    const Camera& camera = CreateCamera({3.5F, 2.5F});
    for (int load = 0; load < 3; ++load)
    {
        // Without an offset the point is (260, 640); the camera makes it (263.5, 642.5), which
        // rounds to (264, 642). Repeating the conversion must start from the authored point again,
        // or the offset would add up.
        game->GamePositions->TransformPositionsToWorldSpace(camera);
        EXPECT_EQ(PointOf("left"), Vector2(264, 642));
    }
}

TEST_F(GamePositionsTest, AnOverrideMovesAPointOnlyWithBothCoordinates)
{
    Boot();
    *game->Overrides->GetSpawnPointOverrides("left", true) = {.PositionX = 10, .PositionY = std::nullopt};
    *game->Overrides->GetSpawnPointOverrides("right", true) = {.PositionX = 10, .PositionY = -40};
    game->GamePositions->SetSpawnPointPosition("right");
    EXPECT_EQ(PointOf("right"), Vector2(460, 640)) << "there is no level";

    // "left" lacks a Y and stays where it was. For "right" the override is in coordinates before
    // conversion: (10, -40) plus (360, 640) gives (370, 600).
    game->GamePositions->TransformPositionsToWorldSpace(CreateCamera({0, 0}));
    EXPECT_EQ(PointOf("left"), Vector2(260, 640));
    EXPECT_EQ(PointOf("right"), Vector2(370, 600));
}

TEST_F(GamePositionsTest, WaypointsAreFoundByNameAndNamesMustDiffer)
{
    customize = [this] {
        SceneObject& root = game->GamePositions->Owner();
        game->GamePositions->Waypoints = {root.CreateChild("north"), root.CreateChild("north")};
    };
    Boot();
    // The duplicate name is logged once during Boot, and the name can still be found.
    EXPECT_EQ(TakeLogged(LogType::Exception, "north"), 1);
    EXPECT_EQ(game->GamePositions->FindWaypoint("north").Name(), "north");
    EXPECT_EQ(game->GamePositions->FindWaypointSafe("south"), nullptr);
    EXPECT_THROW(game->GamePositions->FindWaypoint("south"), KeyNotFoundException);
}

TEST_F(GamePositionsTest, ALineSpawnsAllAlongItsSegmentAndNowhereElse)
{
    SceneObject& object = SceneObject::Create("line");
    auto& line = object.Add<LineSpawnArea>();
    line.A = object.CreateChild("a");
    line.B = object.CreateChild("b");
    line.B->SetPosition({20, 10, 0});
    // Moving the parent carries both ends along: the segment runs from (100, 0) to (120, 10),
    // hence y = (x - 100) / 2.
    object.SetPosition({100, 0, 0});

    // Both start values lie outside the segment, so the first draw replaces them. The bounds below
    // want a draw within 1 of each end and none beyond.
    float least = 1000;
    float most = 0;
    for (int draw = 0; draw < 200; ++draw)
    {
        const Vector2 point = line.GenerateSpawnPoint();
        EXPECT_NEAR(point.y, (point.x - 100) / 2, 0.001F);
        least = std::min(least, point.x);
        most = std::max(most, point.x);
    }
    EXPECT_NEAR(least, 100.5F, 0.5F);
    EXPECT_NEAR(most, 119.5F, 0.5F);
}

} // namespace

} // namespace Ravelmor
