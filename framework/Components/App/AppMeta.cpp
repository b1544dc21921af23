/*
 * Hands the application's settings to an archive one by one, in a fixed order. The keys are
 * literals that repeat the member names, so renaming a member does not change its key, and a new
 * member takes part only once it has a line here. The combined version is left out, as it is
 * computed from the three version numbers.
 */
#include "framework/Components/App/AppMeta.h"

#include "platform/Storage/Archive.h"

namespace Olvane::Engine
{

void AppMeta::Serialize(Archive& archive)
{
    archive.Field("Id", Id);
    archive.Field("Name", Name);
    archive.Field("Description", Description);
    archive.Field("DefaultLanguage", DefaultLanguage);
    archive.Field("SupportedLanguages", SupportedLanguages);
    archive.Field("VersionMajor", VersionMajor);
    archive.Field("VersionMinor", VersionMinor);
    archive.Field("VersionBuild", VersionBuild);
    archive.Field("IsProduction", IsProduction);
    archive.Field("DebugLevel", DebugLevel);
    archive.Field("ScreensAutoActivateSceneObjects", ScreensAutoActivateSceneObjects);
    archive.Field("ModalsAutoActivateSceneObjects", ModalsAutoActivateSceneObjects);
    archive.Field("OverlaysAutoActivateSceneObjects", OverlaysAutoActivateSceneObjects);
    archive.Field("ActivateDeactivateGUIOnStartup", ActivateDeactivateGUIOnStartup);
    archive.Field("SetTimeScaleOnPause", SetTimeScaleOnPause);
}

} // namespace Olvane::Engine
