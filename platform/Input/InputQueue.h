#pragma once

#include "platform/Core/Event.h"
#include "platform/Input/InputEvent.h"

#include <vector>

namespace Olvane::Platform
{

/// Where a host or a test leaves input for the next frame. Going to the background queues the loss of all input.
class InputQueue
{
public:
    InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;
    ~InputQueue();

    static InputQueue& Current();

    void Push(InputEvent event);

    /// Empties the queue. The result is good until the next call; what is pushed meanwhile waits for that call.
    const std::vector<InputEvent>& TakeAll();

private:
    void OnPaused(bool isPaused);

    std::vector<InputEvent> _waiting;
    std::vector<InputEvent> _taken;
};

} // namespace Olvane::Platform
