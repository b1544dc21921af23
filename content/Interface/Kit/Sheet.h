#pragma once

#include "content/Interface/Kit/Widgets.h"
#include "platform/Animation/AnimationClip.h"

namespace Ravelmor::Content
{

/// How a sheet comes in.
struct Entrance
{
    /// How much it darkens what lies under it. A sheet that darkens anything also blocks it.
    float shade = 0;

    /// Seconds before it starts to show, so that the last explosion can be seen out.
    float delay = 0;

    /// Seconds for which it then ignores touches, so that a swipe meant for an alien cannot press a button.
    float guard = 0;
};

/// What pages and dialogs have in common: an inactive object that covers the screen and fades in whenever it is shown.
struct Sheet
{
    SceneObject& root;

    /// As large as the smallest screen, and centred on any other.
    SceneObject& content;

    /// For adding events.
    AnimationClip& entrance;
};

Sheet AddSheet(SceneObject& parent, const std::string& name, const Entrance& entrance = {});

/// A heading with a rule under it.
TextLabel& AddHeading(SceneObject& parent, float y, std::string_view text, Color glow = Palette::Cyan);

} // namespace Ravelmor::Content
