#pragma once

#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/Prelude.h"
#include "framework/Modules/PrefsStorage.h"

#include <functional>
#include <string>

/// Typed access to the game's own stored values, by the names in `PrefsKeys`.
namespace Ravelmor::GamePrefs
{

/// The preferences module, which must exist.
PrefsStorage& Storage();

/// The full key of the store for one of the game's names.
std::string KeyOf(std::string_view name);

/// The stored value, or `fallback` when there is none or it cannot be read.
template <class T>
T Read(std::string_view name, T fallback = {})
{
    return Storage().GetValue<T>(KeyOf(name), std::move(fallback));
}

/// The value reaches the disk with the next flush.
template <class T>
void WriteWithoutFlush(std::string_view name, const T& value)
{
    Storage().SetValue<T>(KeyOf(name), value);
}

/// Stores the value and flushes the store.
template <class T>
void Write(std::string_view name, const T& value)
{
    WriteWithoutFlush(name, value);
    Storage().Save();
}

/// Runs `action` once: now when the store is ready, otherwise as soon as it is, provided that `owner` still lives.
void WhenReady(const Object& owner, std::function<void()> action);

} // namespace Ravelmor::GamePrefs
