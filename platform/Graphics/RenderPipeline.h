#pragma once

#include "platform/Scene/Asset.h"

#include <vector>

namespace Olvane::Platform
{

class DrawList;

/// Extra drawing over the play field, in world coordinates.
class RenderPass : public Asset
{
public:
    virtual void Draw(DrawList& list) const = 0;
};

/// The extra passes that follow the play field, grouped by the renderer that they belong to.
class RenderPipeline final : public Asset
{
public:
    struct RendererEntry
    {
        std::vector<Ref<RenderPass>> extraPasses;
    };

    /// The pipeline that frames are drawn with. It starts without renderers.
    static RenderPipeline& Current();

    void AddRenderer(RendererEntry renderer) { _renderers.push_back(std::move(renderer)); }
    const std::vector<RendererEntry>& Renderers() const { return _renderers; }

    void DrawExtraPasses(DrawList& list) const;

private:
    std::vector<RendererEntry> _renderers;
};

} // namespace Olvane::Platform
