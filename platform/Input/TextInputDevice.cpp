/*
 * Keeps one device per engine, at first the base that does nothing, until another is installed.
 */
#include "platform/Input/TextInputDevice.h"

#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

namespace
{

struct InstalledTextInput
{
    std::unique_ptr<TextInputDevice> device = std::make_unique<TextInputDevice>();
};

} // namespace

TextInputDevice& TextInputDevice::Current()
{
    return *PerEngine<InstalledTextInput>().device;
}

void TextInputDevice::Install(std::unique_ptr<TextInputDevice> device)
{
    // Destroys the previous device, so references to it end here.
    PerEngine<InstalledTextInput>().device = std::move(device);
}

} // namespace Olvane::Platform
