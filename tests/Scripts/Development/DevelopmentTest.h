#pragma once

#include "framework/Components/Debug/DebugConsole.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/TextLabel.h"
#include "tests/driver/GameTest.h"

namespace Ravelmor
{

/// A test of the development build, which begins in the main menu.
class DevelopmentTest : public GameTest
{
protected:
    struct Exchange
    {
        std::string line;
        std::string reply;
    };

    void SetUp() override { Restart(); }
    void Restart() { BootToMenu(Content::Edition::Development); }

    static DebugConsole& Console() { return *App::Instance()->Console(); }
    static const std::string& Pane() { return Console().Root()->LogText->Text(); }

    /// Enters a line, and returns what the console prints after echoing it.
    static std::string Enter(const std::string& line)
    {
        Console().Clear();
        Console().Root()->LogInput->EditEnded.Raise(line);
        const std::size_t start = Pane().starts_with(line + "\n") ? line.size() + 1 : 0;
        return Pane().substr(start, Pane().size() - start - 1);
    }

    static void ExpectReplies(const std::vector<Exchange>& exchanges)
    {
        for (const auto& [line, reply] : exchanges)
            EXPECT_EQ(Enter(line), reply) << "in reply to \"" << line << '"';
    }

    /// Enters lines that must each select or change something.
    static void Tune(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            EXPECT_THAT(Enter(line), testing::ContainsRegex("' selected$|' changed to")) << line;
    }

    /// Presses the keys one after the other, a frame apart.
    void PressKeys(std::string_view keys)
    {
        for (const char key : keys)
        {
            InputDriver::PressKey(KeyOf(key));
            Step();
        }
    }
};

} // namespace Ravelmor
