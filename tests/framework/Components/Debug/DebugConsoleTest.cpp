/*
 * Drives the debug console by simulated keys and by its UI events, and compares the text in its
 * pane with what is expected. The fixture opens the console and registers two commands whose names
 * begin alike apart from case, which the lookup and completion tests build on. The key helpers
 * return the command line as it stands afterwards, so one expectation covers the key and what it
 * leaves behind.
 */
#include "framework/Components/Debug/DebugConsole.h"

#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/TextField.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/InputDriver.h"

namespace Olvane::Engine
{
namespace
{

class DebugConsoleTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        Boot();
        console = app->Console();
        input = console->Root()->LogInput;
        // The brackets make stray spaces visible, and "none" tells a missing argument from an
        // empty one.
        console->AddCommand("alpha", [](const auto& arguments) { return '<' + arguments.value_or("none") + '>'; });
        // Returning no value is how a command reports failure; the pane then shows "Command
        // error."
        console->AddCommand("Alps", [](const auto&) { return std::nullopt; });
        console->ToggleConsole();
    }

    /// The command line afterwards.
    std::string Press(Key key)
    {
        Testing::InputDriver::PressKey(key);
        Step();
        return input->Text();
    }

    std::string TypeAndPress(std::string_view text, Key key)
    {
        input->SetText("");
        Testing::InputDriver::TypeText(text);
        return Press(key);
    }

    Ref<DebugConsole> console;
    Ref<TextField> input;
};

TEST_F(DebugConsoleTest, EchoesEachLineAndPrintsItsReply)
{
    // Differs from the fixture's command in case alone. The replies below are still those of the
    // first, so the earlier registration wins.
    console->AddCommand("ALPHA", [](const auto&) { return "the later namesake"; });
    // One space parts the name from its argument and the rest is kept, so two spaces give "< x>".
    // A leading space leaves no name to find.
    for (const auto& [line, reply] : {std::pair{"ALPHA x y", "<x y>"},
                                      {"alpha", "<none>"},
                                      {"alpha ", "<none>"},
                                      {"alpha  x", "< x>"},
                                      {"alps", "Command error."},
                                      {"alph", "Command not found."},
                                      {" alpha", "Command not found."}})
    {
        console->Clear();
        EXPECT_EQ(TypeAndPress(line, Key::Enter), "");
        EXPECT_EQ(ConsoleText(), fmt::format("{}\n{}\n", line, reply));
    }
}

TEST_F(DebugConsoleTest, ACommandMayCloseTheConsoleOrAddCommands)
{
    console->AddCommand("exit", [this](const auto&) {
        // Twenty additions would make a growing vector move its elements while one of them is
        // running, and this command still uses its capture afterwards.
        for (int count = 0; count < 20; ++count)
            console->AddCommand("more", [](const auto&) { return ""; });
        console->ToggleConsole();
        return "bye";
    });
    input->SetText("exit");
    console->Root()->SendButton->Clicked.Raise();

    // The reply is printed although the console was closed before the command returned.
    EXPECT_EQ(ConsoleText(), "exit\nbye\n");
    EXPECT_FALSE(console->IsActive() || console->Root()->Owner().IsActive());
}

TEST_F(DebugConsoleTest, ACommandThatThrowsLeavesItsLineAndAUsableConsole)
{
    console->AddCommand("fail", [](const auto&) -> std::string { throw Exception("broken"); });
    // The exception leaves before the command line is cleared, so the text is still there.
    EXPECT_EQ(TypeAndPress("fail", Key::Enter), "fail");
    EXPECT_EQ(TakeLogged(LogType::Exception, "broken"), 1);

    input->EditEnded.Raise("alpha");
    EXPECT_EQ(ConsoleText(), "fail\nalpha\n<none>\n");
}

TEST_F(DebugConsoleTest, TheArrowsWalkThroughTheHistory)
{
    for (const char* line : {"a", "b", "", "c"})
        TypeAndPress(line, Key::Enter);
    // The empty line was not remembered, and at the oldest entry the arrow stays where it is.
    for (const char* line : {"c", "b", "a", "a"})
        EXPECT_EQ(Press(Key::UpArrow), line);
    for (const char* line : {"b", "c", "", ""})
        EXPECT_EQ(Press(Key::DownArrow), line);
    EXPECT_EQ(Press(Key::UpArrow), "b");

    console->ClearCommandsCache();
    // With no history the arrow leaves the typed text alone.
    EXPECT_EQ(TypeAndPress("d", Key::UpArrow), "d");
    Press(Key::Enter);
    EXPECT_EQ(Press(Key::UpArrow), "d");
}

TEST_F(DebugConsoleTest, TabCompletesNamesAndArguments)
{
    // Both names begin with "al" when case is ignored, so they are listed in the pane and the line
    // stays. A single match takes the registered spelling, as "alps" becomes "Alps".
    EXPECT_EQ(TypeAndPress("AL", Key::Tab), "AL");
    EXPECT_EQ(TypeAndPress("alps", Key::Tab), "Alps");
    EXPECT_EQ(TypeAndPress("", Key::Tab), "");
    EXPECT_EQ(TypeAndPress("alpha b", Key::Tab), "alpha b");
    EXPECT_EQ(ConsoleText(), "alpha Alps\n");

    console->AutocompleteFn = [] { return std::vector<std::string>{"Big", "blue", "black"}; };
    // For arguments case counts, so "Big" is passed over, and the first of several matches is
    // taken without a list.
    EXPECT_EQ(TypeAndPress("alpha b", Key::Tab), "alpha blue");
    EXPECT_EQ(TypeAndPress("alpha ", Key::Tab), "alpha ");
}

TEST_F(DebugConsoleTest, ThePaneDropsItsOldestLinesWhole)
{
    const std::string filler(99, '.');
    for (int line = 0; line < 400; ++line)
        console->Log(fmt::format("<{}{}", filler, line));
    EXPECT_LE(ConsoleText().size(), DebugConsole::MaxLogLength);
    // Trimming may cost about two lines below the limit, not more. A first character of '<' shows
    // that the cut fell between lines.
    EXPECT_GT(ConsoleText().size(), DebugConsole::MaxLogLength - 2 * filler.size());
    EXPECT_TRUE(ConsoleText().starts_with('<') && ConsoleText().ends_with("399\n"));

    std::string giant;
    while (giant.size() < 2 * DebugConsole::MaxLogLength)
        giant += "é";
    // A single line over the limit has to be cut inside. Each "é" is two bytes in UTF-8, so the
    // cut must not split one.
    console->Log(giant);
    EXPECT_LE(ConsoleText().size(), DebugConsole::MaxLogLength);
    EXPECT_TRUE(ConsoleText().starts_with("é"));
}

TEST_F(DebugConsoleTest, WithoutItsUiItStaysQuiet)
{
    console->SetRoot(nullptr);
    EXPECT_FALSE(console->ToggleConsole());
    // With no pane to print to, a logged line is dropped without an error.
    App::Log("dropped");
    EXPECT_THAT([&] { console->AddCommand("empty", {}); }, RefusesArgument("func"));
}

} // namespace
} // namespace Olvane::Engine
