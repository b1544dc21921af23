/*
 * Keeps one clip per name for each engine and makes it when it is first asked for. Later calls
 * with that name return the same object.
 */
#include "platform/Audio/AudioClip.h"

#include "platform/Audio/OggInfo.h"
#include "platform/Core/Application.h"
#include "platform/Core/PerEngine.h"
#include "platform/Core/ResourceFailure.h"

#include <map>

namespace Olvane::Platform
{

namespace
{

struct BuiltInClips
{
    std::map<std::string, Ref<AudioClip>> byName;
};

AudioClip& LoadBuiltInClip(const std::string& name)
{
    const std::filesystem::path file = Application::Current().Host().resourcePath / (name + ".ogg");
    const std::optional<double> length = ReadOggLength(file);
    if (!length)
        FailOnResource(file);
    return Asset::Create<AudioClip>(name, *length, file);
}

} // namespace

AudioClip& AudioClip::Find(std::string_view name)
{
    const std::string key(name);
    // An unknown name gets an empty entry here. If loading then throws, the entry stays empty and
    // the next call tries again.
    Ref<AudioClip>& clip = PerEngine<BuiltInClips>().byName[key];
    if (!clip)
        clip = LoadBuiltInClip(key);
    return *clip;
}

} // namespace Olvane::Platform
