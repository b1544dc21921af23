/*
 * Boots the fully built game at three display sizes and checks that no control, shown or hidden,
 * has a side shorter than 88 once its own scale is applied.
 */
#include "platform/UI/Controls/Control.h"
#include "tests/content/Authoring/AuthoringTest.h"

namespace Ravelmor
{

namespace
{

using TouchTargetsTest = AuthoringTest;

TEST_F(TouchTargetsTest, NoneIsSmallerThanAFingertipOnAnyShapeOfScreen)
{
    constexpr float Fingertip = 88;
    for (const Vector2& display : {Vector2(900, 1600), Vector2(900, 2100), Vector2(1200, 1600)})
    {
        host.displaySize = display;
        BootWithEverythingBuilt();
        Roster().AddAllWeapons();
        Step();

        const std::vector<Control*> controls = FindAllInScenes<Control>(Search::IncludeInactive);
        ASSERT_FALSE(controls.empty());
        for (const Control* control : controls)
        {
            // Only the object's own local scale is multiplied in here, and the shorter side
            // decides.
            const Vector2 size = LayoutRect::RectOf(control->Owner()).Size() * Vector2(control->Owner().LocalScale());
            EXPECT_GE(std::min(size.x, size.y), Fingertip)
                << control->Name() << " at " << display.x << 'x' << display.y;
        }
    }
}

} // namespace

} // namespace Ravelmor
