#pragma once

namespace Olvane::Platform
{

/// Ends the life of everything made by `PerEngine`, newest first. The run time calls it as it starts and ends.
void ResetPerEngineState();

namespace Detail
{

void OnEngineEnd(void (*dispose)());

template <class T>
inline T* perEngineInstance = nullptr;

template <class T>
[[gnu::noinline]] void CreatePerEngineInstance()
{
    perEngineInstance<T> = new T();
    OnEngineEnd([] {
        delete perEngineInstance<T>;
        perEngineInstance<T> = nullptr;
    });
}

} // namespace Detail

/// The running engine's one `T`, made on first use. It stands in for static state, so that a process can run one
/// engine after another, each from a clean slate.
template <class T>
T& PerEngine()
{
    if (Detail::perEngineInstance<T> == nullptr) [[unlikely]]
        Detail::CreatePerEngineInstance<T>();
    return *Detail::perEngineInstance<T>;
}

} // namespace Olvane::Platform
