#pragma once

#include "Scripts/Bullet/BulletTypeEnum.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <span>

namespace Ravelmor
{

class Alien;
class GameInfo;
class HUD;

/// The points of the current run. It drives the HUD's score panel and bonus pop-ups.
class Score final : public BehaviourAware
{
public:
    int GameScore() const { return _gameScore; }
    void SetGameScore(int score) { _gameScore = score; }

    /// Scores a group of aliens that died together; three or more earn a bonus.
    void AddScore(std::span<const Ref<Alien>> aliens, BulletTypeEnum bulletType);
    void AddBossScore(const Alien& alien);

    void Clear();
    void Save() const;
    void Load();

protected:
    void OnStarted() override;

private:
    static bool IsBulletTypeLaser(BulletTypeEnum bulletType);
    void AddPoints(int points);
    GameInfo& Panel();

    int _gameScore = 0;
    Ref<HUD> _hud;
};

} // namespace Ravelmor
