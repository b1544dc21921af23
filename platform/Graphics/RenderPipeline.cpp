/*
 * Creates the engine's pipeline on first request, and draws its extra passes renderer by renderer
 * in the order they were added, leaving out the null ones.
 */
#include "platform/Graphics/RenderPipeline.h"

#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

RenderPipeline& RenderPipeline::Current()
{
    auto& current = PerEngine<Ref<RenderPipeline>>();
    if (!current)
        current = Create<RenderPipeline>("RenderPipeline");
    return *current;
}

void RenderPipeline::DrawExtraPasses(DrawList& list) const
{
    for (const RendererEntry& renderer : _renderers)
        for (const Ref<RenderPass>& pass : renderer.extraPasses)
            if (pass)
                pass->Draw(list);
}

} // namespace Olvane::Platform
