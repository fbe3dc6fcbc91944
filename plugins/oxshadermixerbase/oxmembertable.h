#pragma once

#include <cstddef>
#include <tuple>

// A brick's member pointers of the given types, null at first, indexed in
// the order of its member section: a brick names the indices with an enum
// and stores the table with OxDescribedBrick::addMemberTable.
template <class... Types> class OxMemberTable {
public:
    template <std::size_t Index> auto& get() { return std::get<Index>(m_pointers); }
    template <std::size_t Index> auto get() const { return std::get<Index>(m_pointers); }
    std::tuple<Types*...>& pointers() { return m_pointers; }

private:
    std::tuple<Types*...> m_pointers{};
};
