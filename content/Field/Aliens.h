#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Template.h"

#include <vector>

namespace Ravelmor::Content
{

/// One Template for each kind that is no boss, named by its key. Their numbers are in Data/aliens.json.
std::vector<Ref<Template>> OrdinaryAlienTemplates();

} // namespace Ravelmor::Content
