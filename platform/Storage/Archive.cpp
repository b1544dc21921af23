#include "platform/Storage/Archive.h"

#include <fmt/format.h>

#include <charconv>

namespace Olvane::Platform
{

namespace
{

std::optional<Color> ParseHexColor(std::string_view text)
{
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return std::nullopt;

    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Rgb(hex >> 8U, static_cast<float>(hex & 0xFFU) / 255) : Rgb(hex);
}

} // namespace

void Archive::Transfer(Color& color)
{
    if (!HoldsText())
    {
        TransferComponents({&color.r, &color.g, &color.b, &color.a});
        return;
    }

    std::string text;
    Transfer(text);
    const std::optional<Color> parsed = ParseHexColor(text);
    if (!parsed)
        Fail("expected a colour such as #RRGGBB or #RRGGBBAA");
    color = *parsed;
}

void Archive::TransferComponents(std::initializer_list<float*> components)
{
    if (BeginArray(components.size()) != components.size())
        Fail(fmt::format("expected {} numbers", components.size()));

    std::size_t index = 0;
    for (float* component : components)
    {
        EnterElement(index++);
        Transfer(*component);
        Leave();
    }
}

void Archive::ReadResource(const std::function<void(const std::string& path)>& find)
{
    std::string path;
    Transfer(path);
    try
    {
        find(path);
    }
    catch (const KeyNotFoundException&)
    {
        Fail(fmt::format("there is no resource '{}'", path));
    }
}

} // namespace Olvane::Platform
