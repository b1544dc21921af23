/*
 * Turns the running visuals into one list of vertices and hands it to the device. A frame first
 * fits the stock to the window's pixels, then lists the camera's image, then the UI. The vertex
 * count at the border between the two lets an image effect work on the camera's part alone.
 * PrepareStock has to come before FillDrawList, and that before Submit, because they share the
 * stock.
 */
#include "platform/Graphics/Renderer.h"

#include "platform/Core/Application.h"
#include "platform/Core/EngineLog.h"
#include "platform/Graphics/Atlas.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/DebugDraw.h"
#include "platform/Graphics/DrawList.h"
#include "platform/Graphics/ImageEffect.h"
#include "platform/Graphics/RenderPipeline.h"
#include "platform/Graphics/Text/GlyphCache.h"
#include "platform/Graphics/Visual.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/CanvasGroup.h"

#include <algorithm>
#include <tuple>

namespace Olvane::Platform
{

namespace
{

// The first running effect among the camera's components decides; later ones are ignored.
const Material* EffectMaterialOf(const Camera& camera)
{
    for (const SceneComponent* component : camera.Owner().Components())
        if (const auto* effect = dynamic_cast<const ImageEffect*>(component); effect != nullptr && effect->IsRunning())
            return effect->EffectMaterial();
    return nullptr;
}

} // namespace

/// What is loaded on the device for one density of pixels.
struct Renderer::Stock
{
    Stock(GraphicsDevice& device, float density) : atlas(device, density), glyphs(device, atlas), list(atlas, glyphs) {}

    // Members are built in this order, and the glyph cache holds a reference to the atlas, so the
    // atlas has to come first.
    Atlas atlas;
    GlyphCache glyphs;
    DrawList list;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Current()
{
    return PerEngine<Renderer>();
}

void Renderer::Install(std::unique_ptr<GraphicsDevice> device)
{
    // The stock refers to the old device, so it has to go before the device does. The next Draw
    // builds another.
    _stock.reset();
    _device = std::move(device);
}

void Renderer::DrawAndPresent()
{
    ++_framesDue;
    if (!_device || _isSkippingFrames)
        return;
    Draw();
    _device->Present();
}

void Renderer::Draw()
{
    const ScreenTransform transform = _device->Transform();
    Application::Current().SetRenderingSize(transform.Viewport().Size());
    PrepareStock(transform.PixelsPerUnit().y);

    const Camera* camera = Camera::Main();
    std::size_t cameraEnd = FillDrawList(camera);
    // The cache may be full of glyphs from earlier frames. Clearing it frees their places for
    // others, which makes the vertices listed so far stale, so the whole list is filled again.
    // Glyphs that find no room the second time stay empty for this frame.
    if (_stock->glyphs.HasOverflowed())
    {
        _stock->glyphs.Clear();
        cameraEnd = FillDrawList(camera);
    }

    _device->BeginFrame(transform);
    std::size_t first = 0;
    // With 400 camera vertices out of 1000, the first 400 are submitted, the effect is applied,
    // and the other 600 follow untouched by it. Without an effect, one Submit covers all 1000.
    if (const Material* effect = camera != nullptr ? EffectMaterialOf(*camera) : nullptr)
    {
        Submit(0, cameraEnd);
        _device->ApplyEffect(*effect);
        first = cameraEnd;
    }
    Submit(first, _stock->list.Vertices().size());
}

void Renderer::PrepareStock(float pixelsPerUnit)
{
    const float density = Atlas::DensityFor(pixelsPerUnit);
    // Only another density needs a new atlas. A smaller change of scale keeps it and just empties
    // the glyph cache below.
    if (!_stock || _stock->atlas.Density() != density)
        _stock = std::make_unique<Stock>(*_device, density);
    _stock->glyphs.SetPixelsPerUnit(pixelsPerUnit);
}

void Renderer::ListPlayField()
{
    // Visuals below a canvas are left to the UI half. The arrival number breaks ties, so equal
    // sorting orders keep the order of the running list: orders 1, 0, 1 are drawn as arrivals 1,
    // 0, 2.
    _playField.clear();
    RunningList<Visual>::Current().ForEach([this](Visual& visual) {
        if (visual.Owner().FindInParents<Canvas>() == nullptr)
            _playField.push_back(
                {visual.SortingOrder(), _playField.size(), {&visual, CanvasGroup::EffectOn(visual.Owner()).alpha}});
    });

    // A stable sort would allocate.
    std::ranges::sort(_playField, {}, [](const SortedVisual& entry) { return std::tie(entry.order, entry.arrival); });
}

std::size_t Renderer::FillDrawList(const Camera* camera)
{
    DrawList& list = _stock->list;
    list.Clear();
    if (camera != nullptr)
    {
        // This is where the world's origin falls on the screen, so everything up to the UI can be
        // listed in world coordinates.
        list.SetViewOffset(camera->WorldToScreen({0, 0, 0}));
        ListPlayField();
        for (const SortedVisual& entry : _playField)
            Add(entry.shown);

        // Otherwise the passes would take on the tint of the last visual.
        list.SetTint({1, 1, 1, 1});
        RunGuarded([&list] { RenderPipeline::Current().DrawExtraPasses(list); });
        DebugDraw::Draw(list);
    }
    const std::size_t cameraEnd = list.Vertices().size();

    list.SetViewOffset({0, 0});
    Canvas::ListInDrawOrder(_ui);
    for (const ShownVisual& shown : _ui)
        Add(shown);
    return cameraEnd;
}

void Renderer::Add(const ShownVisual& shown)
{
    const Color tint = shown.visual->Color() * shown.visual->Tint() * Color(1, 1, 1, shown.alpha);
    if (tint.a <= 0)
        return;
    _stock->list.SetTint(tint);
    RunGuarded([&] { shown.visual->Draw(_stock->list); }, shown.visual);
}

void Renderer::Submit(std::size_t first, std::size_t end)
{
    // The backdrop comes first and covers every pixel, so drawing it unblended is worth a call of its own.
    const std::span<const Vertex> vertices = _stock->list.Vertices().subspan(first, end - first);
    // The opaque run is counted without regard to `end`, so it is cut to this range.
    const std::size_t opaque = std::min(_stock->list.CountOpaqueAt(first), vertices.size());
    _device->DrawQuads(vertices.first(opaque), true);
    _device->DrawQuads(vertices.subspan(opaque), false);
}

} // namespace Olvane::Platform
