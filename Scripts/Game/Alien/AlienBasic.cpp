/*
 * Plays the life of a pooled alien that may split. Each activation settles afresh whether it is a
 * splitter and picks the matching sprite. A bullet hit leaves a mark, and the start of the
 * explosion reads that mark and the splitter flag to decide whether to spawn children. The
 * children are of this same class and are flagged before their own Initialize runs.
 */
#include "Scripts/Game/Alien/AlienBasic.h"

#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

namespace
{

// The range, in seconds, of a split child's flight.
constexpr float ShortestSplitFlight = 0.4F;
constexpr float LongestSplitFlight = 0.8F;

} // namespace

void AlienBasic::Serialize(Archive& archive)
{
    Alien::Serialize(archive);
    archive.Field("SplitterProbability", SplitterProbability);
}

void AlienBasic::OnAwaken()
{
    Alien::OnAwaken();
    _alienImage = Ref<SceneObject>(Owner().FindChild("sprite"))->Get<Image>();
}

void AlienBasic::Initialize()
{
    Alien::Initialize();
    _destroyedByBullet = false;
    // A child never draws, so it cannot split again and a burst ends after one generation.
    _isSplitter = !_isSplitted && Random().Value() <= SplitterProbability;
    if (_isSplitted)
        _alienImage->SetSprite(SplittedSprite);
    else
        _alienImage->SetSprite(_isSplitter ? SplitterSprite : NormalSprite);
}

void AlienBasic::ForgetSpawn()
{
    Alien::ForgetSpawn();
    // Without this the pooled instance would come back as a child in its next life.
    _isSplitted = false;
}

void AlienBasic::ZoomIn()
{
    if (_isSplitted)
    {
        const float duration = Random().Range(ShortestSplitFlight, LongestSplitFlight);
        _zoomInPositionTween = ValueAnimation::Position(Owner(), ZoomInPosition(), duration, Easing::CubicOut,
                                                        [this] { _stateMachine->OnZoomInFinished(); });
    }
    Alien::ZoomIn();
}

void AlienBasic::OnBulletHit(Bullet& bullet)
{
    if (bullet.BulletType() == BulletTypeEnum::Laser2)
        _isSplitter = false;
    // Stays set until the next Initialize, so an earlier hit counts even if something else ends
    // this life.
    _destroyedByBullet = true;
    Alien::OnBulletHit(bullet);
}

void AlienBasic::StartExplosion()
{
    Alien::StartExplosion();
    if (_isSplitter && _destroyedByBullet)
        Split();
}

void AlienBasic::Split()
{
    const int count = AllowedSpawnCount(Difficulty().AlienSplittedCount());
    if (Stage* stage = _level->Stage())
        stage->UpdateTotalAliensCount(count);

    const Vector3 center = Owner().Position();
    const Vector2 spoke{Helpers::RandomRange(Radius, 2 * Radius), 0};
    const float firstAngle = Helpers::RandomRange(0.0F, 180.0F);
    for (int index = 0; index < count; ++index)
    {
        // All children share one spoke length, so they end equally far from the centre. With 3
        // children and a first angle of 30 they go to 30, 150 and 270 degrees.
        const float angle = firstAngle + 360 * static_cast<float>(index) / static_cast<float>(count);
        // The spawner hands the child over inactive, so both setters still precede its activation,
        // though OnAlienSpawned has already been raised.
        auto& child = _level->AlienSpawner().SpawnAlien(AlienTypes::Basic, center).Owner().Get<AlienBasic>();
        child.SetIsSplitted(true);
        child.SetZoomInPosition(center + Vector3(Rotated(spoke, angle), 0));
    }
}

} // namespace Ravelmor
