/*
 * Checks which codes fire for a sequence of button presses. Enter first lets a second pass, so
 * that its presses begin a new sequence, then returns the names that the cheats noted in the
 * Journal.
 */
#include "framework/Components/Debug/Cheats.h"

#include "platform/Scene/Destroy.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

class CheatsTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        Boot();
        cheats = game->Cheats();
        Add({1, 2}, "short");
        Add({1, 2, 3}, "long");
        // Its digits run together as 123, like those of the code above, so matching on joined
        // digits would fire "long" twice.
        Add({12, 3}, "long");
    }

    void Add(const std::vector<int>& buttons, const std::string& name)
    {
        cheats->AddCheat(buttons, name, [name] { Journal::Note(name); });
    }

    /// The cheats that fire when the buttons are pressed after a long pause.
    std::vector<std::string> Enter(const std::vector<int>& buttons, double gap = 0.3)
    {
        RunFor(1);
        for (const int button : buttons)
        {
            cheats->OnButtonPressed(button);
            RunFor(gap);
        }
        return Journal::Take();
    }

    Cheats* cheats = nullptr;
};

TEST_F(CheatsTest, ACodeMustBeTheWholeOfAQuickSequenceAndFiresOnceInIt)
{
    EXPECT_THAT(Enter({1, 2, 3, 4}), ElementsAre("short", "long"));
    EXPECT_THAT(Enter({1, 2}), ElementsAre("short"));
    // A leading 9 spoils the code, so matching the end of a sequence is not enough. Below, gaps of
    // 0.6 seconds break a sequence that gaps of 0.3 keep whole.
    EXPECT_THAT(Enter({9, 1, 2}), IsEmpty());
    EXPECT_THAT(Enter({1, 2}, 0.6), IsEmpty());
}

TEST_F(CheatsTest, AResetOfTheTimerEndsTheSequence)
{
    RunFor(5);
    Enter({9});
    // The clock now reads less than at the press of 9. If that press still counted, the sequence
    // would be 9, 1, 2 and nothing would fire.
    game->Timer().ResetTimer();
    EXPECT_THAT(Enter({1, 2}), ElementsAre("short"));
}

TEST_F(CheatsTest, AProductionBuildHasNoneUnlessAsked)
{
    app->Meta->IsProduction = true;
    EXPECT_THAT(Enter({1, 2}), IsEmpty());
    cheats->UseCheatsInProduction = true;
    EXPECT_THAT(Enter({1, 2}), ElementsAre("short"));
}

TEST_F(CheatsTest, RemovingTakesAllOfThatNameAndNeedsTheMetaData)
{
    EXPECT_TRUE(cheats->RemoveCheat("long"));
    // The name had two codes and the first call took both.
    EXPECT_FALSE(cheats->RemoveCheat("long"));
    EXPECT_THAT(Enter({1, 2, 3}), ElementsAre("short"));

    DestroyImmediate(app->Meta.Get());
    EXPECT_THAT([&] { cheats->RemoveCheat("short"); }, FailsWith("_appMeta not found."));
    EXPECT_THAT([&] { Cheats(app->Meta, game->Timer()); }, RefusesArgument("appMeta"));
}

} // namespace
} // namespace Olvane::Engine
