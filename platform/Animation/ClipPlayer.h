#pragma once

#include "platform/Animation/AnimationPlayer.h"

namespace Olvane::Platform
{

/// Plays single clips when asked to. The first clip that was added is the default one.
class ClipPlayer final : public AnimationPlayer
{
public:
    /// It goes by the clip's own name, unless it is given another.
    ClipPlayer& AddClip(AnimationClip& clip) { return AddClip(clip.Name(), clip); }
    ClipPlayer& AddClip(std::string name, AnimationClip& clip);

    /// Makes it play the default clip whenever it is enabled.
    ClipPlayer& PlayOnEnable();

    /// Starts the clip, unless that is playing already.
    void Play() { Play(DefaultName()); }
    void Play(std::string_view name);

    /// Takes the clip that was last played back to its first pose, whether it is still playing or not.
    void Rewind() { MovePlayhead(0); }

    /// Rewinds and plays.
    void Restart() { Restart(DefaultName()); }
    void Restart(std::string_view name) { Start(name); }

    /// Leaves the pose as it is; the remaining events are not called.
    void Stop() { Halt(); }

    bool IsPlaying() const { return IsAdvancing(); }
    bool IsPlaying(std::string_view name) const { return IsAdvancing() && IsCurrent(name); }

    /// Seconds into the clip that was last played.
    float ClipTime() const { return static_cast<float>(Playhead()); }
    void SetClipTime(float seconds) { MovePlayhead(seconds); }

private:
    bool StartsOnEnable() const override { return _playsOnEnable; }

    bool _playsOnEnable = false;
};

} // namespace Olvane::Platform
