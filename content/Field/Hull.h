#pragma once

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/HitZones.h"
#include "Scripts/Game/Shield/Shield.h"
#include "content/Field/Props.h"

/// What ordinary aliens and bosses are both made of.
namespace Ravelmor::Content
{

/// How a hull moves of its own accord.
enum class Idle
{
    Sway,
    Hover,
    Pulse,
    Spin
};

/// An alien's picture, and the colour of its aura, its sparks and its explosion.
struct HullLook
{
    const char* sprite;
    Color accent;
    Idle idle = Idle::Sway;
};

/// Gives an alien its child "sprite", which idles, flashes and throws sparks when hit, and its arrival effect.
void AddHull(Alien& alien, const HullLook& look, Depth depth);

/// Makes the laser's ray find the object, and tells it what it has found.
void MarkAs(SceneObject& object, const char* tag, const char* layer);

/// Finishes a shield, whose collider is the caller's to add: its picture, its ripple and the way it shatters.
void DressShield(Shield& shield, std::string_view sprite, Color tint, Depth depth);

/// A shield all the way round.
Shield& AddBubble(Alien& alien, const DataNode& data, std::string_view sprite, float radius, Color tint, Depth depth);

/// An activity on a child of its own, which the data may tune under the same name.
template <class T>
T& AddActivity(Alien& alien, const DataNode& data, const std::string& name)
{
    SceneObject& object = alien.Owner().CreateChild(name);
    return data.Has(name) ? AddTuned<T>(object, data[name]) : object.Add<T>();
}

} // namespace Ravelmor::Content
