#pragma once

#include "content/Palette.h"
#include "platform/Animation/AnimationClip.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Scene/Template.h"
#include "platform/Storage/DataFile.h"
#include "platform/UI/Image.h"

/// The pieces that the things on the play field are made of.
namespace Ravelmor::Content
{

/// What is drawn over what. Effects lie under the ordinary aliens, so that no explosion hides one that is still alive.
enum class Depth
{
    Sky,
    Planet,
    BehindBoss,
    Boss,
    BossShield,
    Effect,
    Alien,
    Shield,
    Shot,
    Gauge
};

void SetDepth(Visual& visual, Depth depth);

/// A child that shows a sprite at its own size.
Image& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, Depth depth,
                 Vector2 position = {0, 0});

/// A child that adds the light of a white sprite, stretched to a size.
Image& AddLight(SceneObject& parent, std::string name, std::string_view sprite, Color color, Vector2 size, Depth depth);

/// Gives the object a soft-edged line of light.
LineRenderer& AddRay(SceneObject& object, float width, const Gradient& gradient, Depth depth = Depth::Shot);

/// A factor on the width of the object's line, for a clip to drive.
AnimatedProperty<float> RayWidth();

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings,
                             Depth depth = Depth::Effect);

/// From the colour to nothing.
Gradient FadeOut(Color color);

/// Plays a clip whenever the object is active. Objects that name the same clip share it.
void PlayOnEnable(SceneObject& object, const std::string& clipName, const std::function<void(AnimationClip&)>& build);

/// A health bar at a height over its owner's centre.
void AddHealthBar(SceneObject& owner, float y, const DataNode& data);

/// The engine's one Template of this name, made when it is first asked for.
Template& SharedTemplate(const std::string& name, const Template::Builder& build);

/// Adds a component and fills its editor-set fields from the tuning data.
template <class T>
T& AddTuned(SceneObject& object, const DataNode& data)
{
    T& component = object.Add<T>();
    data.ReadInto(component);
    return component;
}

} // namespace Ravelmor::Content
