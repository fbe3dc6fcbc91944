#pragma once

#include <cstddef>
#include <vector>

// A read-only view of ints owned elsewhere, such as a call's own index
// arrays, so that large index lists are read where they are rather than
// copied first.
class DlIntSpan {
public:
    DlIntSpan() = default;
    DlIntSpan(const int* values, int count) : m_data(values), m_size(values && count > 0 ? size_t(count) : 0) {}
    DlIntSpan(const std::vector<int>& values) : m_data(values.data()), m_size(values.size()) {}

    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    int operator[](size_t i) const { return m_data[i]; }
    const int* begin() const { return m_data; }
    const int* end() const { return m_data + m_size; }

private:
    const int* m_data = nullptr;
    size_t m_size = 0;
};
