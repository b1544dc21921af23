#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Application.h"

namespace Olvane::Engine::AppHelpers
{

/// True on a phone or tablet. A desktop does not count, even with a touch screen.
inline bool IsTouchDevice()
{
    return Application::Current().Host().isMobile;
}

} // namespace Olvane::Engine::AppHelpers
