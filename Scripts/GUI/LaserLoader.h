#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneComponent.h"

#include <vector>

namespace Olvane::Platform
{
class Image;
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The ring that shows the charging laser's charge. Each of its images fills a quarter of it.
class LaserLoader final : public SceneComponent
{
public:
    std::vector<Ref<Image>> IndicatorImages;
    Ref<Sprite> LoadingSprite;
    Ref<Sprite> ReadySprite;

    /// The sprite that the images show at present.
    Ref<Sprite> LoaderSpriteCached;

    void SetIndicatorValue(float value);
    void SetState(bool isCharged);
    void SetIndicatorSprite(Sprite* sprite);

private:
    void OnStarted() override;
};

} // namespace Ravelmor
