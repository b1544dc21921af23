#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Modal.h"

namespace Ravelmor
{

/// A yes-or-no dialog. Either answer closes it.
class QuestionModal : public Modal
{
public:
    virtual void OnConfirmClicked() { Close(); }
    virtual void OnRejectClicked() { Close(); }

private:
    void Close();
};

} // namespace Ravelmor
