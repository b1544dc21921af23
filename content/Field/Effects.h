#pragma once

#include "content/Field/Props.h"

/// The Templates of the effects. Each instance but the slowdown's removes itself when its particles have gone.
namespace Ravelmor::Content::Effects
{

/// Fire, sparks and debris in a hull's accent colour; `size` 1 suits an ordinary alien.
Template& Explosion(Color accent, float size);

/// A chain of blasts all over something large, and after `seconds` one that ends it.
Template& Cataclysm(Color accent, float radius, float seconds);

/// The vortex that an alien arrives through.
Template& Warp(Color accent, float radius);

Template& ShieldBreak(Color tint, float radius);

/// The crackle on an alien that the shock wave has slowed, for as long as the slowdown lasts.
Template& Slowdown(float seconds);

ParticleSettings Sparks(Color color, int count, float speed);

/// Shows an effect where the object is, without tying the effect to it.
void PlayAt(const Template& effect, const SceneObject& place);

} // namespace Ravelmor::Content::Effects
