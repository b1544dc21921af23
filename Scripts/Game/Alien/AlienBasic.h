#pragma once

#include "Scripts/Game/Alien/Alien.h"

namespace Olvane::Platform
{
class Image;
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The common alien. In some lives it is a splitter, which bursts into smaller ones once a bullet has hit it; the
/// charged laser prevents that. Its picture is the image on the child named "sprite".
class AlienBasic : public Alien
{
public:
    Ref<Sprite> NormalSprite;
    Ref<Sprite> SplitterSprite;
    Ref<Sprite> SplittedSprite;
    float SplitterProbability = 0;

    void Serialize(Archive& archive) override;

    /// Whether it is a splitter's child. Set before it is activated.
    bool IsSplitted() const { return _isSplitted; }
    void SetIsSplitted(bool isSplitted) { _isSplitted = isSplitted; }

    void OnBulletHit(Bullet& bullet) override;
    void ForgetSpawn() override;

protected:
    void OnAwaken() override;
    void Initialize() override;
    void StartExplosion() override;
    void ZoomIn() override;

private:
    void Split();

    Ref<Image> _alienImage;
    bool _isSplitter = false;
    bool _isSplitted = false;
    bool _destroyedByBullet = false;
};

} // namespace Ravelmor
