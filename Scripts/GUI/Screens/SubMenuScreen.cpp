/*
 * Gives submenu pages a common way back, by activating the main screen.
 */
#include "Scripts/GUI/Screens/SubMenuScreen.h"

#include "Scripts/GUI/Screens/MainScreen.h"
#include "framework/Modules/Screens.h"

namespace Ravelmor
{

void SubMenuScreen::OnBackClick()
{
    Screens::Instance()->SetScreenActive<MainScreen>(true);
}

} // namespace Ravelmor
