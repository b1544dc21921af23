/*
 * Fills the charge ring in equal shares and swaps its sprite only when the charged state calls for
 * another one.
 */
#include "Scripts/GUI/LaserLoader.h"

#include "platform/UI/Image.h"

namespace Ravelmor
{

void LaserLoader::OnStarted()
{
    // No image is touched here, so the images must already show LoadingSprite at the start.
    LoaderSpriteCached = LoadingSprite;
}

void LaserLoader::SetIndicatorValue(float value)
{
    // A value of 1 fills each image to 0.25.
    for (const Ref<Image>& image : IndicatorImages)
        image->SetFillAmount(value * 0.25F);
}

void LaserLoader::SetState(bool isCharged)
{
    const Ref<Sprite>& wanted = isCharged ? ReadySprite : LoadingSprite;
    if (wanted == LoaderSpriteCached)
        return;
    LoaderSpriteCached = wanted;
    SetIndicatorSprite(wanted.Get());
}

void LaserLoader::SetIndicatorSprite(Sprite* sprite)
{
    for (const Ref<Image>& image : IndicatorImages)
        image->SetSprite(sprite);
}

} // namespace Ravelmor
