/*
 * Runs the lines entered in the console and writes them and their replies to the pane. The end of
 * an edit and the send button both lead to ProcessInputText, which logs the line, passes it to
 * ProcessCommand, then empties the input. OnFrame watches the keys for history and completion. The
 * UI is reached through _root: without one, logging, keys and toggling do nothing, though commands
 * can still be added.
 */
#include "framework/Components/Debug/DebugConsole.h"

#include "framework/Texts.h"
#include "platform/Core/Strings.h"
#include "platform/Core/Utf8.h"
#include "platform/Input/Keyboard.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/Controls/PointerEvent.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/TextLabel.h"

#include <algorithm>
#include <fmt/format.h>

namespace Olvane::Engine
{

namespace
{

/// A line cut at its first space.
struct CommandLine
{
    std::string word;
    std::optional<std::string> arguments;

    // Without a space, the word is the whole text. "give sword 2" splits into "give" and "sword
    // 2", while "give " has no arguments, because nothing follows the space.
    explicit CommandLine(const std::string& text) : word(text.substr(0, text.find(' ')))
    {
        if (text.size() > word.size() + 1)
            arguments = text.substr(word.size() + 1);
    }
};

/// The last whole lines that fit the limit. Of a single line that is too long, its last whole characters.
std::string_view NewestLines(std::string_view log, std::size_t limit)
{
    if (log.size() <= limit)
        return log;

    std::size_t start = log.size() - limit;
    // The search starts one byte before the cut, so that a line beginning exactly at the cut is
    // kept. For "ab\ncd\n" and a limit of 3, start is 3, the break at 2 is found and "cd\n"
    // remains. A break in the last byte does not count, since nothing would be left after it.
    if (const std::size_t lineBreak = log.find('\n', start - 1); lineBreak < log.size() - 1)
        return log.substr(lineBreak + 1);

    // Steps over the rest of a character that the cut has split. The line break that Log puts at
    // the end stops the loop at the latest.
    while (Utf8::IsContinuation(log[start]))
        ++start;
    return log.substr(start);
}

} // namespace

void DebugConsole::SetRoot(DebugConsoleRoot* root)
{
    if (root == _root.Get())
        return;
    _root = root;
    if (root == nullptr)
        return;
    root->LogInput->EditEnded.Subscribe(this, &DebugConsole::ProcessInputText);
    root->SendButton->Clicked.Subscribe(this, [this] { ProcessInputText(InputLine().Text()); });
}

void DebugConsole::AddCommand(std::string commandName, Handler func)
{
    if (!func)
        throw ArgumentNullException("func");
    _commandTuples.emplace_back(std::move(commandName), std::move(func));
}

bool DebugConsole::ToggleConsole()
{
    if (!_root)
        return false;
    // Emptied on hiding as well as on showing, so that a half-typed line does not come back.
    InputLine().SetText("");
    _toggleConsole = !_toggleConsole;
    _root->Owner().SetActive(_toggleConsole);
    if (_toggleConsole && _focusInputOnCommandProcessed)
        FocusInput();
    return true;
}

void DebugConsole::Log(std::string_view message)
{
    // The message is added before the text is trimmed, so the limit covers the new line too.
    if (TextLabel* pane = Pane())
        pane->SetText(NewestLines(fmt::format("{}{}\n", pane->Text(), message), MaxLogLength));
}

void DebugConsole::Clear()
{
    if (TextLabel* pane = Pane())
        pane->SetText("");
}

void DebugConsole::OnFrame()
{
    const Keyboard* keyboard = Keyboard::Current();
    if (keyboard == nullptr || !_root)
        return;
    if (keyboard->JustWentDown(Key::UpArrow))
        UpdateCommandsCache(true);
    if (keyboard->JustWentDown(Key::DownArrow))
        UpdateCommandsCache(false);
    if (keyboard->JustWentDown(Key::Tab))
        Autocomplete();
}

TextLabel* DebugConsole::Pane() const
{
    return _root ? _root->LogText.Get() : nullptr;
}

TextField& DebugConsole::InputLine() const
{
    return *_root->LogInput;
}

/// Takes a copy, because a command may change the command line that the text came from.
void DebugConsole::ProcessInputText(std::string text)
{
    if (!text.empty())
    {
        // Logged before it runs, so that the line stands above its reply.
        Log(text);
        ProcessCommand(text);
    }
    InputLine().SetText("");
    if (_focusInputOnCommandProcessed)
        FocusInput();
}

void DebugConsole::ProcessCommand(const std::string& text)
{
    // Stored before the lookup, so an unknown command can also be recalled and corrected.
    _commandsCache.push_back(text);
    // One past the newest entry, so that the first press of the up arrow brings back this very
    // line.
    _commandsCacheIndex = static_cast<int>(_commandsCache.size());

    const CommandLine line(text);
    const auto nameOf = [](const Command& command) { return Strings::ToLower(command.Item1()); };
    const auto command = std::ranges::find(_commandTuples, Strings::ToLower(line.word), nameOf);
    if (command == _commandTuples.end())
        Log(Texts::Errors::CommandNotFound);
    else
        Log(command->Item2()(line.arguments).value_or(Texts::Errors::CommandError));
}

void DebugConsole::UpdateCommandsCache(bool up)
{
    if (_commandsCache.empty())
        return;
    // With three entries the index starts at 3. Going up gives 2, 1, 0 and then stays at 0. Going
    // down from 2 asks for 3, which is held at 2 and shows an empty line.
    const int next = _commandsCacheIndex + (up ? -1 : 1);
    _commandsCacheIndex = std::clamp(next, 0, static_cast<int>(_commandsCache.size()) - 1);

    const bool isPastNewest = next > _commandsCacheIndex;
    InputLine().SetText(isPastNewest ? "" : _commandsCache[static_cast<std::size_t>(_commandsCacheIndex)]);
    InputLine().MoveCaretToEnd();
}

void DebugConsole::Autocomplete()
{
    const std::string text = InputLine().Text();
    if (text.empty())
        return;

    const CommandLine line(text);
    // Text without a space is completed as a command name, and so is any text when there is no
    // AutocompleteFn. With one, "give " is left alone, since there is no start of an argument to
    // match.
    if (line.word == text || !AutocompleteFn)
        CompleteName(text);
    else if (line.arguments)
        CompleteArgument(line.word, *line.arguments);
}

void DebugConsole::CompleteName(std::string_view text)
{
    const std::vector<std::string> names = GetDefaultAutocomplete(text);
    // Several matches are listed in the pane and the input stays as typed. A single match replaces
    // it.
    if (names.size() > 1)
        Log(fmt::to_string(fmt::join(names, " ")));
    else if (names.size() == 1)
        InputLine().SetText(names.front());
    InputLine().MoveCaretToEnd();
}

void DebugConsole::CompleteArgument(std::string_view word, std::string_view start)
{
    const std::vector<std::string> candidates = AutocompleteFn();
    // The first match in the supplier's order wins. Unlike command names, arguments must match in
    // case.
    const auto match =
        std::ranges::find_if(candidates, [&](const std::string& candidate) { return candidate.starts_with(start); });
    if (match != candidates.end())
        InputLine().SetText(fmt::format("{} {}", word, *match));
}

std::vector<std::string> DebugConsole::GetDefaultAutocomplete(std::string_view text) const
{
    // Only the comparison is in lower case: "HE" finds "Help", and the name comes back as it was
    // added.
    const std::string start = Strings::ToLower(text);
    std::vector<std::string> names;
    for (const Command& command : _commandTuples)
        if (Strings::ToLower(command.Item1()).starts_with(start))
            names.push_back(command.Item1());
    return names;
}

void DebugConsole::FocusInput()
{
    EventSystem* eventSystem = EventSystem::Current();
    if (eventSystem == nullptr)
        return;
    // Not done while a selection is already changing, so that one change is not started inside
    // another. The click below is sent either way.
    if (!eventSystem->IsChangingSelection())
        eventSystem->SetSelectedObject(&InputLine().Owner());
    PointerEvent click;
    InputLine().OnPointerClick(click);
}

} // namespace Olvane::Engine
