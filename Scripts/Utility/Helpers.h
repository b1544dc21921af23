#pragma once

#include "Scripts/Prelude.h"
#include "framework/Extensions/EngineObjectExtensions.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Ravelmor
{
class Alien;
} // namespace Ravelmor

/// The game's toolbox: random picks, geometry, number formats and debugging aids.
namespace Ravelmor::Helpers
{

using EngineObjectExtensions::EnableCanvasGroup;
using EngineObjectExtensions::IsCanvasGroupEnabled;

/// Both ends are included.
inline float RandomRange(float min, float max)
{
    return Random().Range(min, max);
}

/// `max` is left out.
inline int RandomRange(int min, int max)
{
    return Random().Range(min, max);
}

inline Vector2 RandomInsideUnitCircle()
{
    return Random().PointInUnitCircle();
}

inline float RandomValue()
{
    return Random().Value();
}

int RandomSign();

/// A position in a list of that size.
std::size_t RandomIndex(std::size_t size);

/// Null for an empty list.
template <class T>
T* PickRandomObject(const std::vector<Ref<T>>& objects)
{
    return objects.empty() ? nullptr : objects[RandomIndex(objects.size())].Get();
}

template <class T>
void ShuffleList(std::vector<T>& list)
{
    for (T& element : list)
        std::swap(element, list[RandomIndex(list.size())]);
}

template <class Collection>
bool IsNullOrEmpty(const Collection* collection)
{
    return collection == nullptr || collection->empty();
}

/// "Speed" for `&ShockWaveBullet::Speed`.
template <auto Member>
constexpr auto GetMemberName()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    return signature.substr(signature.rfind(':') + 1);
}

/// Halves go to the even neighbour.
Vector3 RoundVectorValues(Vector3 vector);

/// In the plane of x and z, for an angle in radians.
Vector3 PointAtUnitCircle(float angle);

/// From the alien to the endless line through two points: -1 when they coincide, the largest float when anything is
/// missing.
float GetDistanceLineToPoint(std::optional<Vector2> start, std::optional<Vector2> end, const Alien* alien);

/// Where the segment from `p1` to `p2` meets the one from `p3` to `p4`. Parallel ones never do.
bool LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);

Alien* GetClosestMoverToClick(std::span<const Ref<Alien>> aliens, Vector3 clickPoint);

/// The first descendant, depth first, with that name apart from white space around it.
SceneObject* GetSceneObjectInChildren(const SceneObject& object, std::string_view name);

/// How the formatters group digits, whatever the locale.
struct NumberFormat
{
    char groupSeparator;
    std::size_t groupSize;
};

inline constexpr NumberFormat CustomNumberFormatInfo{.groupSeparator = ',', .groupSize = 3};

// As in "1,234" and "1,234.50".
std::string FormatInt(int value);
std::string FormatLong(std::int64_t value);
std::string FormatFloat(float value);

/// As in "999", "1.5k" and "2M".
std::string FormatThousands(int value, int decimals);

/// As in "2:05". It stops at the last second of `maxMinutes`.
std::string FormatLevelTime(std::int64_t seconds, std::int64_t maxMinutes);

void LogVector2(Vector2 vector);
void LogVector3(Vector3 vector);
void LogIntArray(std::span<const int> numbers);
void LogIntList(const std::vector<int>& numbers);

void DrawVerticalLine(Vector3 position, Color color);
void DrawSquare(Vector3 position, Color color, float size, float height);
void DrawX(Vector3 position, float height, Color color);
void DrawX(Vector3 position, Color color);
void DrawTriangleTimed(Vector3 position, Color color, float time);
void DrawTriangle(Vector3 position, Color color, float time = Time::FrameTime());
void DrawCircle2D(Vector3 position, float radius, Color color);

/// Debug lines from each corner to the next, and from the last back to the first.
void DrawOutline(std::span<const Vector3> corners, Color color, float time = 0);

} // namespace Ravelmor::Helpers
