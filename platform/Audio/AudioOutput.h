#pragma once

#include "platform/Audio/AudioDevice.h"

namespace Olvane::Platform
{

/// The engine's sound device, if it has one.
class AudioOutput
{
public:
    static AudioOutput& Current();

    /// Once, before anything plays. Null leaves the engine silent.
    void Install(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
    AudioDevice* Device() const { return _device.get(); }

    /// Tells the device what has become of the sources in this frame.
    void Update();

private:
    std::unique_ptr<AudioDevice> _device;
};

} // namespace Olvane::Platform
