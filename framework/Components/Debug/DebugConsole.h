#pragma once

#include "framework/BehaviourAware.h"
#include "framework/Components/Debug/DebugConsoleRoot.h"
#include "framework/Containers/Tuple.h"

#include <functional>
#include <optional>

namespace Olvane::Engine
{

/// The in-game console: a log pane and a command line, with a history on the arrow keys and completion on tab.
class DebugConsole : public BehaviourAware
{
public:
    /// Takes all that follows the first space, or nothing when that is empty. No reply is shown as "Command error.".
    using Handler = std::function<std::optional<std::string>(const std::optional<std::string>& arguments)>;

    /// The pane keeps at most this many bytes and drops its oldest lines, so that logging does not get ever slower.
    static constexpr std::size_t MaxLogLength = 16384;

    /// Supplies the candidates for completing an argument.
    std::function<std::vector<std::string>()> AutocompleteFn;

    DebugConsoleRoot* Root() const { return _root.Get(); }
    void SetRoot(DebugConsoleRoot* root);

    /// Whether the command line takes the focus after each line and whenever the console is shown.
    bool FocusInputOnCommandProcessed() const { return _focusInputOnCommandProcessed; }
    void SetFocusInputOnCommandProcessed(bool focus) { _focusInputOnCommandProcessed = focus; }

    /// Names are matched whatever their case. Of two with one name, the first wins.
    void AddCommand(std::string commandName, Handler func);

    /// Whether it is shown.
    bool IsActive() const { return _toggleConsole; }

    /// False when it has no UI.
    bool ToggleConsole();

    /// Adds a line to the pane.
    void Log(std::string_view message);
    void Clear();
    void ClearCommandsCache() { _commandsCache.clear(); }

protected:
    void OnFrame() override;

private:
    using Command = Containers::Tuple<std::string, Handler>;

    TextLabel* Pane() const;
    TextField& InputLine() const;
    void ProcessInputText(std::string text);
    void ProcessCommand(const std::string& text);
    void UpdateCommandsCache(bool up);
    void Autocomplete();
    void CompleteName(std::string_view text);
    void CompleteArgument(std::string_view word, std::string_view start);
    std::vector<std::string> GetDefaultAutocomplete(std::string_view text) const;
    void FocusInput();

    Ref<DebugConsoleRoot> _root;
    bool _focusInputOnCommandProcessed = true;
    std::vector<Command> _commandTuples;
    bool _toggleConsole = false;
    std::vector<std::string> _commandsCache;
    int _commandsCacheIndex = 0;
};

} // namespace Olvane::Engine
