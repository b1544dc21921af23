/*
 * Turns messages from the engine's log into a dialog. HandleError filters a message and asks
 * Modals to open this type, with the text, stack trace and log type packed as its data.
 * OnActivated unpacks them into the label and readies the button, whose click asks Modals to close
 * the dialog again.
 */
#include "framework/Components/Debug/EngineExceptionsModal.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Modals.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

namespace Olvane::Engine
{

void EngineExceptionsModal::Serialize(Archive& archive)
{
    archive.Field("HandleExceptions", HandleExceptions);
    archive.Field("HandleErrors", HandleErrors);
}

void EngineExceptionsModal::OnEnabled()
{
    Modal::OnEnabled();
    EngineLog::MessageLogged().Subscribe(this, &EngineExceptionsModal::HandleError);
}

void EngineExceptionsModal::OnDisabled()
{
    Modal::OnDisabled();
    EngineLog::MessageLogged().Unsubscribe(this, &EngineExceptionsModal::HandleError);
}

void EngineExceptionsModal::OnActivated()
{
    Modal::OnActivated();
    const auto* data = std::any_cast<ExceptionData>(&Data());
    // The pointer form of any_cast gives null for other data instead of throwing, so a modal
    // opened without a message keeps its label and button as they are.
    if (data == nullptr)
        return;

    if (auto* label = Owner().FindInChildren<TextLabel>())
        label->SetText(fmt::format("{}:{}\n{}\n", NameOf(data->Type), data->Condition, data->StackTrace));
    if (auto* button = Owner().FindInChildren<Button>())
    {
        // Each activation with a message passes here, so without clearing, the handlers would pile
        // up and one click would close several times. Handlers that others put on this button go
        // as well.
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, &EngineExceptionsModal::Close);
    }
}

void EngineExceptionsModal::HandleError(const LogMessage& message)
{
    if (_isOpening || !Handles(message.type) || Modals::Instance() == nullptr)
        return;

    // A failure to open is itself logged, and must not lead to another attempt.
    _isOpening = true;
    RunGuarded([&message] {
        Modals::Instance()->SetModalActive<EngineExceptionsModal>(
            true, ExceptionData{message.text, message.stackTrace, message.type});
    });
    _isOpening = false;
}

bool EngineExceptionsModal::Handles(LogType type) const
{
    // Each flag covers one log type, so messages of other types never open the dialog.
    const bool isWanted = (type == LogType::Exception && HandleExceptions) || (type == LogType::Error && HandleErrors);
    return isWanted && App::Instance() != nullptr && App::Instance()->DebugLevel() > 0;
}

void EngineExceptionsModal::Close()
{
    if (Modals* modals = Modals::Instance())
        modals->SetModalActive<EngineExceptionsModal>(false);
}

} // namespace Olvane::Engine
