/*
 * Gives tuple classes their item accessors without storing anything itself. `Get` and `Set` cast
 * to the derived `Holder` and go through its `Items()`, so the holder decides whether copies share
 * their items, and it must befriend this base when `Items()` is private.
 */
#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

namespace Olvane::Engine::Containers
{

/// The items `Item1` to `Item5` of a `Holder`, which decides where they are kept.
template <class Holder, class... Ts>
class TupleItems
{
public:
    // Members of a class template are compiled only when used, so a pair may inherit `Item3` as
    // long as nothing calls it.
    const auto& Item1() const { return Get<0>(); }
    const auto& Item2() const { return Get<1>(); }
    const auto& Item3() const { return Get<2>(); }
    const auto& Item4() const { return Get<3>(); }
    const auto& Item5() const { return Get<4>(); }

    void SetItem1(auto value) { Set<0>(std::move(value)); }
    void SetItem2(auto value) { Set<1>(std::move(value)); }
    void SetItem3(auto value) { Set<2>(std::move(value)); }
    void SetItem4(auto value) { Set<3>(std::move(value)); }
    void SetItem5(auto value) { Set<4>(std::move(value)); }

protected:
    /// The given items first, then default values.
    template <class... Given>
    static std::tuple<Ts...> Padded(Given&&... given)
    {
        // Value-initialised, so three integers padded from 7 and 8 become 7, 8, 0.
        std::tuple<Ts...> items{};
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            ((std::get<Index>(items) = std::forward<Given>(given)), ...);
        }(std::index_sequence_for<Given...>());
        return items;
    }

private:
    template <std::size_t Index>
    const auto& Get() const
    {
        return std::get<Index>(static_cast<const Holder&>(*this).Items());
    }

    template <std::size_t Index>
    void Set(auto value)
    {
        std::get<Index>(static_cast<Holder&>(*this).Items()) = std::move(value);
    }
};

} // namespace Olvane::Engine::Containers
