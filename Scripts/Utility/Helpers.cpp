/*
 * Implements the shared helpers as free functions that keep no state between calls. The geometry
 * rests on one two-dimensional cross product, which yields both distances and crossing points. The
 * integer and float formatters produce plain digits first and leave the separators to `Grouped`.
 * The debug shapes compute their corners and mostly hand them to `DrawOutline`, which closes the
 * ring.
 */
#include "Scripts/Utility/Helpers.h"

#include "Scripts/Game/Alien/Alien.h"
#include "platform/Core/EngineLog.h"
#include "platform/Core/Strings.h"
#include "platform/Graphics/DebugDraw.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Ravelmor::Helpers
{

namespace
{

// Zero when the vectors are parallel or one of them is zero; its size is the area of the
// parallelogram they span.
float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Puts separators into the whole part of a number's text.
std::string Grouped(std::string number)
{
    // Works from the right, so an insertion never shifts a position still to be visited. For
    // "-1234567.50" the whole part ends at 8: a comma goes in at 5, then at 2, giving
    // "-1,234,567.50". Counting from the first digit keeps "-123" from becoming "-,123".
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    const auto [separator, groupSize] = CustomNumberFormatInfo;
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + groupSize; end -= groupSize)
        number.insert(end - groupSize, 1, separator);
    return number;
}

} // namespace

int RandomSign()
{
    return RandomValue() < 0.5F ? 1 : -1;
}

std::size_t RandomIndex(std::size_t size)
{
    return static_cast<std::size_t>(RandomRange(0, static_cast<int>(size)));
}

Vector3 RoundVectorValues(Vector3 vector)
{
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

Vector3 PointAtUnitCircle(float angle)
{
    return {std::sin(angle), 0, std::cos(angle)};
}

float GetDistanceLineToPoint(std::optional<Vector2> start, std::optional<Vector2> end, const Alien* alien)
{
    if (!start || !end)
        return std::numeric_limits<float>::max();
    if (alien == nullptr)
    {
        EngineLog::Info("GetDistanceLineToPoint with null object!");
        return std::numeric_limits<float>::max();
    }
    const Vector2 line = *end - *start;
    const float length = glm::length(line);
    // The parallelogram's area divided by its base is its height, the distance sought. For a line
    // from (0, 0) to (4, 0) and an alien at (1, 3), that is 12 / 4 = 3.
    return length == 0 ? -1 : std::abs(Cross(line, Vector2(alien->Owner().Position()) - *start)) / length;
}

bool LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection)
{
    // Callers get (0, 0) whenever the result is false, so the return value has to be checked
    // before the point is used.
    intersection = {0, 0};
    const Vector2 first = p2 - p1;
    const Vector2 second = p4 - p3;
    const float determinant = Cross(first, second);
    if (determinant == 0)
        return false;

    // Each value is the fraction of its segment at which the lines cross, and both must lie from 0
    // to 1. For (0, 0) to (4, 0) and (1, -1) to (1, 3), the determinant is 16 and both fractions
    // are 4 / 16 = 0.25, so they meet at (1, 0). Touching end points count.
    const float alongFirst = Cross(p3 - p1, second) / determinant;
    const float alongSecond = Cross(p3 - p1, first) / determinant;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1)
        return false;
    intersection = p1 + first * alongFirst;
    return true;
}

Alien* GetClosestMoverToClick(std::span<const Ref<Alien>> aliens, Vector3 clickPoint)
{
    const auto distance = [clickPoint](const Ref<Alien>& alien) {
        return glm::distance(alien->Owner().Position(), clickPoint);
    };
    // An empty list has no smallest element to dereference, hence the check. Of equally near
    // aliens the first is returned.
    return aliens.empty() ? nullptr : std::ranges::min_element(aliens, {}, distance)->Get();
}

SceneObject* GetSceneObjectInChildren(const SceneObject& object, std::string_view name)
{
    for (SceneObject* child : object.Children())
    {
        // A child is tested before its own descendants, and its whole branch before its next
        // sibling. Only the child's name is trimmed, so `name` must come without outer white
        // space.
        if (Strings::Trim(child->Name()) == name)
            return child;
        if (SceneObject* found = GetSceneObjectInChildren(*child, name))
            return found;
    }
    return nullptr;
}

std::string FormatInt(int value)
{
    return FormatLong(value);
}

std::string FormatLong(std::int64_t value)
{
    return Grouped(std::to_string(value));
}

std::string FormatFloat(float value)
{
    return Grouped(fmt::format("{:.2f}", value));
}

std::string FormatThousands(int value, int decimals)
{
    if (value < 1000)
        return std::to_string(value);
    const bool isMillions = value >= 1'000'000;
    const int unitDigits = isMillions ? 6 : 3;
    const int keptDigits = std::clamp(decimals, 0, unitDigits);
    // Scales so that the kept digits are whole, rounds, then scales back. With one decimal, 1550
    // becomes 15.5, then 16, then "1.6k"; a half goes to the even neighbour, so 1450 gives "1.4k".
    const double rounded = std::nearbyint(value / std::pow(10, unitDigits - keptDigits)) / std::pow(10, keptDigits);
    return fmt::format("{}{}", rounded, isMillions ? "M" : "k");
}

std::string FormatLevelTime(std::int64_t seconds, std::int64_t maxMinutes)
{
    const std::int64_t minutes = seconds / 60;
    // Past the limit both parts are frozen: with `maxMinutes` 9, 600 seconds show as "9:59" and
    // not "9:00".
    return fmt::format("{0}:{1:02}", std::min(minutes, maxMinutes), minutes > maxMinutes ? 59 : seconds % 60);
}

void LogVector2(Vector2 vector)
{
    EngineLog::Info(fmt::format("{}, {}", vector.x, vector.y));
}

void LogVector3(Vector3 vector)
{
    EngineLog::Info(fmt::format("{}, {}, {}", vector.x, vector.y, vector.z));
}

void LogIntArray(std::span<const int> numbers)
{
    // A separator also follows the last number, as in "(1, 2, )", while an empty list gives "()".
    EngineLog::Info(fmt::format("({}{})", fmt::join(numbers, ", "), numbers.empty() ? "" : ", "));
}

void LogIntList(const std::vector<int>& numbers)
{
    LogIntArray(numbers);
}

void DrawVerticalLine(Vector3 position, Color color)
{
    DebugDraw::Ray(position, {0, 4, 0}, color);
}

void DrawSquare(Vector3 position, Color color, float size, float height)
{
    // `size` is the distance from the centre to a corner, not the length of a side.
    const auto corner = [&](float degrees) {
        return position + Vector3(0, height, 0) + PointAtUnitCircle(glm::radians(degrees)) * size;
    };
    DrawOutline(std::array{corner(45), corner(135), corner(225), corner(315)}, color);
}

void DrawX(Vector3 position, float height, Color color)
{
    for (const Vector3& arm : {Vector3(1, height, 1), Vector3(1, height, -1)})
        DebugDraw::Line(position + arm, position - arm, color);
}

void DrawX(Vector3 position, Color color)
{
    DrawX(position, 0, color);
}

void DrawTriangleTimed(Vector3 position, Color color, float time)
{
    DrawOutline(std::array{position + Vector3(-1, 2, 0), position + Vector3(1, 2, 0), position}, color, time);
}

void DrawTriangle(Vector3 position, Color color, float time)
{
    DrawTriangleTimed(position, color, time);
}

void DrawCircle2D(Vector3 position, float radius, Color color)
{
    std::array<Vector3, 16> corners;
    // Sixteen corners, 22.5 degrees apart, stand in for the circle.
    for (std::size_t index = 0; index < corners.size(); ++index)
        corners[index] = position + Vector3(Rotated({radius, 0}, 360 * static_cast<float>(index) / corners.size()), 0);
    DrawOutline(corners, color);
}

void DrawOutline(std::span<const Vector3> corners, Color color, float time)
{
    // The remainder turns the index after the last corner into 0, which closes the outline.
    for (std::size_t index = 0; index < corners.size(); ++index)
        DebugDraw::Line(corners[index], corners[(index + 1) % corners.size()], color, time);
}

} // namespace Ravelmor::Helpers
