#pragma once

#include <cstdint>
#include <stdexcept>

// A record the fake bridge peers read front to back; a read past its end
// throws std::runtime_error, so that a damaged record stops the peer.
class BoundedBytes {
public:
    BoundedBytes(const unsigned char* data, uint32_t size) : m_data(data), m_size(size) {}

    // The next `bytes` bytes, which are then passed.
    const unsigned char* take(uint32_t bytes)
    {
        if (bytes > remaining())
            throw std::runtime_error("past the end");
        const unsigned char* here = m_data + position;
        position += bytes;
        return here;
    }
    uint32_t remaining() const { return m_size - position; }

    uint32_t position = 0;

private:
    const unsigned char* m_data;
    uint32_t m_size;
};
