/*
 * Keeps what a U3D writer emits in a byte array that grows as needed, with a position that can be
 * moved back to overwrite earlier bytes.
 */
#pragma once

#include "u3dio.h"

#include <QByteArray>

// A sink into memory, for tests that read the bytes back.
class U3DMemoryIO : public U3DIO {
public:
    int seek(quint32 position) override
    {
        m_position = position;
        return 0;
    }
    quint32 tell() const override { return m_position; }
    int writeBytes(const char* bytes, quint32 count) override
    {
        // Grows only when the write passes the end, so patching earlier bytes keeps what follows.
        if (m_position + count > quint32(m_bytes.size()))
            m_bytes.resize(int(m_position + count));
        std::copy(bytes, bytes + count, m_bytes.begin() + m_position);
        m_position += count;
        return 0;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    quint32 m_position = 0;
};
