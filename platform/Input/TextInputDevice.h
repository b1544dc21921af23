#pragma once

#include <memory>

namespace Olvane::Platform
{

/// The system's source of typed text, which on a phone is a keyboard on the screen. This base is the one of a machine
/// that has none.
class TextInputDevice
{
public:
    virtual ~TextInputDevice() = default;

    static TextInputDevice& Current();
    static void Install(std::unique_ptr<TextInputDevice> device);

    virtual void Start() {}
    virtual void Stop() {}
};

} // namespace Olvane::Platform
