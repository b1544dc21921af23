#pragma once

#include "framework/Containers/TupleItems.h"

#include <memory>

namespace Olvane::Engine::Containers
{

/// Two to five items that copies share: a change through one is seen through all, and only copies are equal.
template <class... Ts>
    requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 5)
class Tuple : public TupleItems<Tuple<Ts...>, Ts...>
{
public:
    Tuple() = default;

    /// The items that are not given hold their default values.
    template <class... Given>
        requires(sizeof...(Given) >= 2 && sizeof...(Given) <= sizeof...(Ts))
    Tuple(Given&&... items) : _items(std::make_shared<std::tuple<Ts...>>(Tuple::Padded(std::forward<Given>(items)...)))
    {
    }

    bool operator==(const Tuple& other) const { return _items == other._items; }

private:
    friend TupleItems<Tuple, Ts...>;

    std::tuple<Ts...>& Items() const { return *_items; }

    std::shared_ptr<std::tuple<Ts...>> _items = std::make_shared<std::tuple<Ts...>>();
};

} // namespace Olvane::Engine::Containers
