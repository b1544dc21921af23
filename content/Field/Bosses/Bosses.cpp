/*
 * Lists the boss Templates, pairing each key with the function that builds that boss. The key
 * becomes the Template's name, by which the builder finds its data.
 */
#include "content/Field/Bosses/Bosses.h"

#include "Scripts/Game/Alien/AlienTypeEnum.h"

namespace Ravelmor::Content
{

std::vector<Ref<Template>> BossTemplates()
{
    return {Template::Create(std::string(AlienTypes::Boss01), BuildFortress),
            Template::Create(std::string(AlienTypes::Boss02), BuildCarrier),
            Template::Create(std::string(AlienTypes::Boss03), BuildLance),
            Template::Create(std::string(AlienTypes::Boss04), BuildOverlord)};
}

} // namespace Ravelmor::Content
