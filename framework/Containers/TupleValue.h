#pragma once

#include "framework/Containers/TupleItems.h"

namespace Olvane::Engine::Containers
{

/// Two to four items that are copied and compared as a plain value.
template <class... Ts>
    requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4)
class TupleValue : public TupleItems<TupleValue<Ts...>, Ts...>
{
public:
    TupleValue() = default;

    /// The items that are not given hold their default values.
    template <class... Given>
        requires(sizeof...(Given) >= 2 && sizeof...(Given) <= sizeof...(Ts))
    TupleValue(Given&&... items) : _items(TupleValue::Padded(std::forward<Given>(items)...))
    {
    }

    bool operator==(const TupleValue& other) const { return _items == other._items; }

private:
    friend TupleItems<TupleValue, Ts...>;

    std::tuple<Ts...>& Items() { return _items; }
    const std::tuple<Ts...>& Items() const { return _items; }

    std::tuple<Ts...> _items{};
};

} // namespace Olvane::Engine::Containers
