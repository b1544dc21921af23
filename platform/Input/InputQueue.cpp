/*
 * Collects input in one buffer while the frame reads another; the two trade places on each take,
 * so a push during delivery never disturbs the list being read.
 */
#include "platform/Input/InputQueue.h"

#include "platform/Core/Application.h"
#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

InputQueue::InputQueue()
{
    Application::Current().Paused.Subscribe(this, &InputQueue::OnPaused);
}

InputQueue::~InputQueue()
{
    Application::Current().Paused.Unsubscribe(this, &InputQueue::OnPaused);
}

InputQueue& InputQueue::Current()
{
    return PerEngine<InputQueue>();
}

void InputQueue::Push(InputEvent event)
{
    _waiting.push_back(std::move(event));
}

const std::vector<InputEvent>& InputQueue::TakeAll()
{
    _taken.clear();
    // The emptied list becomes the waiting one, ready for new pushes.
    _taken.swap(_waiting);
    return _taken;
}

void InputQueue::OnPaused(bool isPaused)
{
    if (isPaused)
        Push({InputLostEvent()});
}

} // namespace Olvane::Platform
