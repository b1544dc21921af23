/*
 * Loads the font from the host's resource folder on first use, then keeps it for later calls.
 */
#include "platform/Graphics/Text/Font.h"

#include "platform/Core/Application.h"
#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

Font& Font::Default()
{
    auto& font = PerEngine<std::unique_ptr<Font>>();
    if (!font)
        font = LoadFont(Application::Current().Host().resourcePath / "Fonts/Play-Bold.ttf");
    return *font;
}

} // namespace Olvane::Platform
