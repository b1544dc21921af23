#pragma once

#include "platform/Core/Random.h"
#include "tests/playtest/Aim.h"
#include "tests/playtest/Player.h"

namespace Ravelmor::Playtest
{

/// All that sets one marksman apart from another.
struct Skill
{
    /// Seconds from one swipe to the next. A tap on a weapon's button takes the place of a swipe.
    float swipeInterval;

    /// Seconds from looking to firing. It aims at where things were, and never leads them.
    float lateness;

    /// How far each end of a swipe lands from where it was meant to.
    float aimError;
};

inline constexpr Skill CasualSkill{.swipeInterval = 0.8F, .lateness = 0.3F, .aimError = 25};
inline constexpr Skill ExpertSkill{.swipeInterval = 0.35F, .lateness = 0.15F, .aimError = 8};

/// Plays as a person does, with one finger: it looks, puts the finger down, draws its line and lifts the finger.
class Marksman final : public Player
{
public:
    Marksman(const Skill& skill, std::uint32_t seed) : _skill(skill), _random(seed) {}

    void Act() override;
    void LetGo() override;

private:
    enum class Phase
    {
        Resting,
        Holding,
        Swiping,
        Tapping
    };

    void Decide();
    void AimChargedShot();
    void Enter(Phase phase, float seconds);
    Vector2 Fumbled(Vector2 point);

    Skill _skill;
    RandomGenerator _random;
    Phase _phase = Phase::Resting;
    int _framesLeft = 0;
    Vector2 _finger{0, 0};
    Vector2 _destination{0, 0};
};

} // namespace Ravelmor::Playtest
