#pragma once

namespace Ravelmor::Content
{

/// The two builds. Development adds the console's commands, the hot keys and the debug overlay, and stores plain text.
enum class Edition
{
    Production,
    Development
};

/// The two editions cannot read each other's values, so each has a file of its own.
const char* PreferencesFileName(Edition edition);

/// Registers the scenes with the running engine and loads the first.
void Start(Edition edition);

} // namespace Ravelmor::Content
