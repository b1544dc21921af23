/*
 * Holds a level's progress as plain numbers behind virtual accessors, which a derived state can
 * replace one by one. The setters store what they are given, without a range check or a
 * notification.
 */
#pragma once

#include "framework/Prelude.h"

namespace Olvane::Engine
{

/// Base of what is stored of a level between runs: where the player is, the scores and currencies, and the game time.
class LevelState
{
public:
    // Lets a derived state be destroyed through a pointer to this base.
    virtual ~LevelState() = default;

    // `Level::LoadScene` has the game turn this id into the name of the scene to load.
    virtual int CurrentSceneId() const { return _currentSceneId; }
    virtual void SetCurrentSceneId(int id) { _currentSceneId = id; }
    virtual int CurrentLevelId() const { return _currentLevelId; }
    virtual void SetCurrentLevelId(int id) { _currentLevelId = id; }

    virtual double Score1() const { return _score1; }
    virtual void SetScore1(double value) { _score1 = value; }
    virtual double Score2() const { return _score2; }
    virtual void SetScore2(double value) { _score2 = value; }
    virtual double Score3() const { return _score3; }
    virtual void SetScore3(double value) { _score3 = value; }
    virtual double Score4() const { return _score4; }
    virtual void SetScore4(double value) { _score4 = value; }

    virtual double Currency1() const { return _currency1; }
    virtual void SetCurrency1(double value) { _currency1 = value; }
    virtual double Currency2() const { return _currency2; }
    virtual void SetCurrency2(double value) { _currency2 = value; }
    virtual double Currency3() const { return _currency3; }
    virtual void SetCurrency3(double value) { _currency3 = value; }
    virtual double Currency4() const { return _currency4; }
    virtual void SetCurrency4(double value) { _currency4 = value; }

    /// Seconds of game time.
    virtual double Time() const { return _time; }
    virtual void SetTime(double seconds) { _time = seconds; }

    // An override should call this version to keep the base values, since the fields are private.
    virtual void Serialize(Archive& archive);
    // Static, so a `Describe` in a derived class hides this one instead of overriding it.
    static void Describe(TypeDescription& type);

protected:
    LevelState() = default;

private:
    // A new state starts at scene 0 and level 0, with scores, currencies and time at zero.
    int _currentSceneId = 0;
    int _currentLevelId = 0;
    double _score1 = 0;
    double _score2 = 0;
    double _score3 = 0;
    double _score4 = 0;
    double _currency1 = 0;
    double _currency2 = 0;
    double _currency3 = 0;
    double _currency4 = 0;
    double _time = 0;
};

} // namespace Olvane::Engine
