#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Template.h"

#include <vector>

namespace Ravelmor::Content
{

/// One Template for each boss, named by its key. Their numbers are in Data/bosses.json.
std::vector<Ref<Template>> BossTemplates();

/// Hides behind four plates that only a charged shot breaks, and answers each loss with a batch.
void BuildFortress(SceneObject& root);

/// Must drop its bubble to launch a batch; a charged shot only brings the bubble back early.
void BuildCarrier(SceneObject& root);

/// Open to a hit only while its beam drains the planet, and a hit is also what stops the beam.
void BuildLance(SceneObject& root);

/// Its hull stops every shot. It is hurt only by the shot that fells its second arm, and both then grow back.
void BuildOverlord(SceneObject& root);

} // namespace Ravelmor::Content
