#include "platform/Core/Object.h"

#include "platform/Core/Type.h"

#include <vector>

namespace Olvane::Platform
{

namespace
{

struct SlotTable
{
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

/// One table for the process, never freed, so that a handle left over from an earlier engine is simply stale.
SlotTable& Slots()
{
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

ObjectHandle ObjectHandle::Acquire()
{
    SlotTable& table = Slots();
    if (table.freeSlots.empty())
    {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        _generations = table.generations.data();
    }
    ObjectHandle handle;
    handle._slot = table.freeSlots.back();
    handle._generation = table.generations[handle._slot];
    table.freeSlots.pop_back();
    return handle;
}

void ObjectHandle::Release() const
{
    // A slot that has used up its generations is retired.
    if (IsAlive() && ++_generations[_slot] != 0)
        Slots().freeSlots.push_back(_slot);
}

std::string Object::ToString() const
{
    return Name() + " (" + Type::Of(*this).FullName() + ")";
}

} // namespace Olvane::Platform
