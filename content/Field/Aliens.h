#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Prelude.h"
#include "platform/Scene/Template.h"

#include <vector>

namespace Ravelmor::Content
{

// One Template for each kind, named by its key. Their numbers are in Data/aliens.json and Data/bosses.json.
std::vector<Ref<Template>> OrdinaryAlienTemplates();
std::vector<Ref<Template>> BossTemplates();

} // namespace Ravelmor::Content
