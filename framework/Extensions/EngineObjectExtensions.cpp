/*
 * Offers free functions that switch or destroy scene objects, show or hide canvas groups, and
 * convert, parse and hash vectors. The canvas group functions that are given an object look up its
 * group first, and the work ends in `EnableCanvasGroupAndRaycaster` and `SetCanvasGroupAlpha`.
 * Both functions that walk children share `ForEachChildLastFirst`. `GetHash` feeds its components
 * one by one through `HashCombine`.
 */
#include "framework/Extensions/EngineObjectExtensions.h"

#include "platform/Core/Numbers.h"
#include "platform/Core/Strings.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Controls/Raycaster.h"

#include <bit>
#include <cmath>

namespace Olvane::Engine::EngineObjectExtensions
{

namespace
{

/// Works on a copy of the children, since the hooks that an action sets off may change or destroy them.
template <class Action>
void ForEachChildLastFirst(const SceneObject* parent, Action action)
{
    if (parent == nullptr)
        return;
    // References rather than pointers, so a child destroyed by an earlier action tests as null and
    // is skipped.
    const std::vector<Ref<SceneObject>> children(parent->Children().rbegin(), parent->Children().rend());
    for (const Ref<SceneObject>& child : children)
        if (child)
            action(*child);
}

std::uint32_t HashOfFloat(float number)
{
    constexpr std::uint32_t notANumberHash = 0x7F800000;
    if (std::isnan(number))
        return notANumberHash;
    // 0 and -0 compare equal but differ in their sign bit, so both must be given the same hash.
    return number == 0 ? 0 : std::bit_cast<std::uint32_t>(number);
}

} // namespace

void DestroyChildren(SceneObject* t, bool immediate)
{
    ForEachChildLastFirst(t, [immediate](SceneObject& child) {
        // Deactivated first: the child of an inactive parent would wake up on being detached.
        child.SetActive(false);
        // Hooks set off by the deactivation may have destroyed the child already.
        if (!child.IsAlive())
            return;
        child.SetParent(nullptr);
        if (immediate)
            DestroyImmediate(&child);
        else
            Destroy(&child);
    });
}

void ActivateAllChildren(SceneObject* t, bool activate)
{
    ForEachChildLastFirst(t, [activate](SceneObject& child) { child.SetActive(activate); });
}

bool IsCanvasGroupEnabled(const SceneObject& go)
{
    const auto* group = go.Find<CanvasGroup>();
    return group != nullptr && group->Alpha() >= 1;
}

void EnableCanvasGroup(CanvasGroup& canvasGroup, bool state, bool alsoGraphicRaycaster, float setAlpha)
{
    // Null when not asked for or not found; the raycaster is then left as it is.
    Raycaster* raycaster = alsoGraphicRaycaster ? canvasGroup.Owner().Find<Raycaster>() : nullptr;
    EnableCanvasGroupAndRaycaster(canvasGroup, state, raycaster, setAlpha);
}

void EnableCanvasGroup(const SceneObject& go, bool state, float setAlpha)
{
    if (auto* group = go.Find<CanvasGroup>())
        EnableCanvasGroup(*group, state, true, setAlpha);
}

void EnableCanvasGroupAndRaycaster(CanvasGroup& canvasGroup, bool state, Raycaster* graphicRaycaster, float setAlpha)
{
    SetCanvasGroupAlpha(canvasGroup, state, setAlpha);
    canvasGroup.SetInteractable(state);
    canvasGroup.SetBlocksRaycasts(state);
    if (graphicRaycaster != nullptr)
        graphicRaycaster->SetSwitchedOn(state);
}

void SetCanvasGroupAlpha(CanvasGroup& canvasGroup, bool state, float setAlpha)
{
    const float alphaOfState = state ? 1.0F : 0.0F;
    // Any other alpha wins over the state: false with 0.3 gives 0.3, while false with -1 gives 0.
    canvasGroup.SetAlpha(setAlpha == AlphaFromState ? alphaOfState : setAlpha);
}

void SetCanvasGroupAlpha(const SceneObject& go, bool state, float setAlpha)
{
    if (auto* group = go.Find<CanvasGroup>())
        SetCanvasGroupAlpha(*group, state, setAlpha);
}

bool IsZero(const Rect& rect)
{
    // The position is ignored. A rectangle of 0 by 5 is not zero here, yet `HasZeroArea` holds for
    // it.
    return rect.width == 0 && rect.height == 0;
}

bool HasZeroArea(const Rect& rect)
{
    return rect.width == 0 || rect.height == 0;
}

Vector2 ToVector2XY(Vector3 vector)
{
    return {vector.x, vector.y};
}

Vector2 ToVector2XZ(Vector3 vector)
{
    return {vector.x, vector.z};
}

Vector2 ToVector2YZ(Vector3 vector)
{
    return {vector.y, vector.z};
}

bool TryParseVector3(std::string_view val, Vector3& vec)
{
    vec = Vector3(0);
    std::string bare(val);
    std::erase_if(bare, [](char letter) { return letter == '(' || letter == ' ' || letter == ')'; });
    std::vector<std::string> pieces = Strings::Split(bare, ",");
    // Empty pieces do not count, so "1,,2,3" still reads as three numbers.
    std::erase(pieces, "");
    if (pieces.size() != 3)
        return false;

    const std::optional<float> x = ParseFloat(pieces[0]);
    const std::optional<float> y = ParseFloat(pieces[1]);
    const std::optional<float> z = ParseFloat(pieces[2]);
    if (!x || !y || !z)
        return false;
    // Written only once all three have parsed, so a failure leaves the zero vector set above.
    vec = {*x, *y, *z};
    return true;
}

void HashCombine(float f, int& seed)
{
    constexpr std::uint32_t goldenRatio = 0x9E3779B9;
    const auto bits = static_cast<std::uint32_t>(seed);
    // Shifted while signed, which copies the sign bit: -4 gives -1, all bits set.
    const auto signExtended = static_cast<std::uint32_t>(seed >> 2);
    // Unsigned sums wrap, where signed overflow would be undefined. The constant makes even a zero
    // component change a zero seed.
    seed = static_cast<int>(bits ^ (HashOfFloat(f) + goldenRatio + (bits << 6U) + signExtended));
}

int GetHash(Vector3 vector)
{
    int seed = 0;
    for (const float component : {vector.x, vector.y, vector.z})
        HashCombine(component, seed);
    return seed;
}

} // namespace Olvane::Engine::EngineObjectExtensions
