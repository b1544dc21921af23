#pragma once

#include "framework/Components/App/Version.h"
#include "framework/Prelude.h"
#include "platform/Scene/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace Olvane::Engine
{

/// What the application is, which kind of build this is, and the switches of its UI and timers.
class AppMeta : public DataAsset
{
public:
    /// The first part of every stored key.
    std::optional<std::string> Id;

    /// The application's name. The asset's own is `Asset::Name()`.
    std::string Name;
    std::string Description;
    std::string DefaultLanguage;
    std::vector<std::string> SupportedLanguages;
    int VersionMajor = 0;
    int VersionMinor = 0;
    int VersionBuild = 0;
    bool IsProduction = false;
    int DebugLevel = 0;

    /// Whether switching a screen, modal or overlay also shows and hides its object.
    bool ScreensAutoActivateSceneObjects = true;
    bool ModalsAutoActivateSceneObjects = true;
    bool OverlaysAutoActivateSceneObjects = true;

    /// Whether each of them is activated once when it is registered, so that its creation hook has run before use.
    bool ActivateDeactivateGUIOnStartup = true;

    /// Whether pausing the application timer or the game timer stops the engine's scaled time.
    bool SetTimeScaleOnPause = false;

    Engine::Version Version() const { return {VersionMajor, VersionMinor, VersionBuild}; }

    void Serialize(Archive& archive);
};

} // namespace Olvane::Engine
