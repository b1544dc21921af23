/*
 * Checks which colliders a ray meets and how far away. The first and last tests cast through the
 * whole scene, where layer, state and range decide what counts; the middle one asks single shapes
 * directly, to check the geometry under offset, rotation and scale.
 */
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

SceneObject& ObjectAt(Vector2 position, const std::string& layer = "Alien")
{
    SceneObject& object = SceneObject::Create("Target");
    object.SetLocalPosition(position);
    object.SetLayer(layer);
    return object;
}

using RayCastTest = EngineTest;

TEST_F(RayCastTest, HitsComeNearestFirstFromRunningCollidersOnTheLayers)
{
    // The farther collider is added first, so the expected order must come from sorting by
    // distance and not from creation.
    auto& far = ObjectAt({300, 0}).Add<CircleCollider>(10.0F);
    auto& near = ObjectAt({100, 0}, "Shield").Add<BoxCollider>(Vector2(20, 20));
    ObjectAt({150, 0}, "Planet").Add<CircleCollider>(10.0F);
    ObjectAt({200, 0}).Add<CircleCollider>(10.0F).SetSwitchedOn(false);
    DestroyImmediate(&ObjectAt({250, 0}).Add<CircleCollider>(10.0F).Owner());
    // The near edge lies at 511 - 10 = 501, just beyond the range of 500.
    ObjectAt({511, 0}).Add<CircleCollider>(10.0F);

    // The direction has length 7 on purpose: distances are still in scene units, 300 - 10 = 290
    // for the far circle.
    const std::vector<RayHit> hits = Physics::RayCastAll({0, 0}, {7, 0}, 500, {"Alien", "Shield"});

    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider.Get(), &near);
    EXPECT_EQ(hits[0].point, Vector2(90, 0));
    EXPECT_EQ(hits[1].collider.Get(), &far);
    EXPECT_FLOAT_EQ(hits[1].distance, 290);
}

TEST_F(RayCastTest, ShapesFollowOffsetRotationAndScale)
{
    // A box of 40 x 20 and a circle of radius 10 below a parent; the ray goes from the origin along x.
    constexpr float Miss = -1;
    const struct
    {
        const char* name;
        Vector2 position;
        // Straight ahead the box is met at 100 - 20 = 80. Turned by 45 degrees, its long sides
        // cross the ray 10 / sin 45 = 14.142 before the centre, giving 85.858. A ray that starts
        // inside a shape hits at 0.
        float toBox;
        // With the centre 6 off the ray, half the chord is the root of 100 - 36, which is 8, so
        // the hit is at 92.
        float toCircle;
        // A tiny scale still counts as a hit, but a zero on one axis is enough to make both shapes
        // miss.
        Vector2 scale{1, 1};
        // In degrees, counterclockwise.
        float rotation = 0;
        // The offset is scaled and turned with the shape. At scale -2 an offset of 15 moves the
        // centre from 100 to 70; the box, now 40 to either side, is met at 30 and the circle of
        // radius 20 at 50.
        Vector2 offset{0, 0};
    } cases[] = {
        {"ahead", {100, 0}, 80, 90},
        {"off centre", {100, 6}, 80, 92},
        {"beside", {100, 11}, Miss, Miss},
        {"behind", {-100, 0}, Miss, Miss},
        {"around the origin", {-5, 0}, 0, 0},
        {"turned", {100, 15}, 90, Miss, {1, 1}, 90},
        {"turned by half a right angle", {100, 0}, 85.858F, 90, {1, 1}, 45},
        {"stretched", {100, 0}, 40, 70, {3, 1}},
        {"mirrored with an offset", {100, 0}, 30, 50, {-2, 1}, 0, {15, 0}},
        {"turned with an offset", {100, -50}, 90, 90, {1, 1}, 90, {50, 0}},
        {"tiny", {100, 0}, 100, 100, {1e-12F, 1e-12F}},
        {"scaled to nothing", {100, 0}, Miss, Miss, {0, 0}},
        {"flattened", {100, 0}, Miss, Miss, {0, 1}},
    };
    for (const auto& test : cases)
    {
        SceneObject& parent = ObjectAt(test.position);
        parent.SetLocalScale({test.scale, 1});
        parent.SetLocalRotation(test.rotation);
        // The shapes sit on a child that has no transform of its own, so the results depend on
        // what it inherits from the parent.
        SceneObject& child = parent.CreateChild("Shapes");
        const auto distanceTo = [&](const Collider& shape) {
            return shape.DistanceAlong({0, 0}, {1, 0}).value_or(Miss);
        };

        EXPECT_NEAR(distanceTo(child.Add<BoxCollider>(Vector2(40, 20), test.offset)), test.toBox, 0.001) << test.name;
        EXPECT_NEAR(distanceTo(child.Add<CircleCollider>(10.0F, test.offset)), test.toCircle, 0.001) << test.name;
    }
}

TEST_F(RayCastTest, ARayWithoutADirectionHitsNothing)
{
    // The box surrounds the origin, so a valid ray would hit it at once; the empty results are due
    // to the zero or NaN input alone.
    ObjectAt({0, 0}).Add<BoxCollider>(Vector2(50, 50));

    EXPECT_TRUE(Physics::RayCastAll({0, 0}, {0, 0}, 100, {"Alien"}).empty());
    EXPECT_TRUE(Physics::RayCastAll({0, 0}, {std::nanf(""), 1}, 100, {"Alien"}).empty());
    EXPECT_TRUE(Physics::RayCastAll({std::nanf(""), 0}, {0, 1}, 100, {"Alien"}).empty());
}

} // namespace
} // namespace Olvane::Testing
