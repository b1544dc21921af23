/*
 * Closes a question dialog by its own type, so that derived dialogs can share the one Close.
 */
#include "Scripts/GUI/OverlayAndModal/QuestionModal.h"

#include "framework/Modules/Modals.h"

namespace Ravelmor
{

void QuestionModal::Close()
{
    Modals::Instance()->SetModalActive(Type::Of(*this), false);
}

} // namespace Ravelmor
