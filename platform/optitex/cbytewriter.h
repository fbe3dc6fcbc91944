#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Appends values in little-endian order, whatever the host's order.
class CByteWriter {
public:
    void u32(uint32_t value);
    void i32(int32_t value) { u32(uint32_t(value)); }
    void f32(float value);
    void f64(double value);
    void bytes(const void* data, size_t size);
    void text(const std::string& value);

    const std::vector<char>& data() const { return m_data; }

private:
    std::vector<char> m_data;
};
