/*
 * Checks which points a game camera counts as on screen and as inside its fire zone, the view
 * widened by half an object's size. The view in use is 720 by 1280 with its origin at the lower
 * left.
 */
#include "Scripts/GUI/Camera/GameCamera.h"
#include "platform/Graphics/Camera.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

class GameCameraTest : public Olvane::Testing::EngineTest
{
protected:
    GameCamera& camera = SceneObject::Create("Camera").Add<Camera>().MoveToRest().Owner().Add<GameCamera>();
};

TEST_F(GameCameraTest, TheFireZoneIsTheHalfOpenViewGrownByHalfTheSize)
{
    struct Case
    {
        Vector2 point;
        bool isOnScreen;
        bool isInFireZone;
    };
    // A size of 2 by 6 adds 1 at the sides and 3 above and below. Lower bounds belong to the zone
    // and upper ones do not: -1 is inside, 721 and 1283 are outside.
    for (const Case& c : std::initializer_list<Case>{{{0, 0}, true, true},
                                                     {{720, 5}, false, true},
                                                     {{5, 1280}, false, true},
                                                     {{-1, -3}, false, true},
                                                     {{-1.1F, 5}, false, false},
                                                     {{721, 5}, false, false},
                                                     {{5, 1282.9F}, false, true},
                                                     {{5, 1283}, false, false}})
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(camera.IsInFireZone({c.point, 0}, 2, 6), c.isInFireZone);
        EXPECT_EQ(camera.IsOnScreen({c.point, 0}), c.isOnScreen);
    }
}

TEST_F(GameCameraTest, TheFireZoneFollowsAMovedCameraOnlyOnceTheViewIsMeasuredAgain)
{
    const Vector3 nearLeftEdge{10, 100, 0};
    ASSERT_TRUE(camera.IsInFireZone(nearLeftEdge, 0, 0));

    camera.Owner().SetPosition(camera.Owner().Position() + Vector3(50, 0, 0));
    // Must come before IsOnScreen, which measures the view anew. Until then the old left edge at 0
    // applies; afterwards it is 50, and x = 10 lies outside.
    EXPECT_TRUE(camera.IsInFireZone(nearLeftEdge, 0, 0));

    EXPECT_FALSE(camera.IsOnScreen(nearLeftEdge));
    EXPECT_FALSE(camera.IsInFireZone(nearLeftEdge, 0, 0));
}

} // namespace

} // namespace Ravelmor
