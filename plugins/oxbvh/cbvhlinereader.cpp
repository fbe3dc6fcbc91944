/*
 * Cuts a device's bytes into lines through one buffer that readLine scans from m_at and fill tops
 * up whenever it runs out, so a line may span several blocks.
 */
#include "cbvhlinereader.h"

#include <QIODevice>

namespace {
constexpr qint64 kBlockBytes = 1 << 16;
}

CBvhLineReader::CBvhLineReader(QIODevice& device) : m_device(device) {}

bool CBvhLineReader::fill()
{
    if (m_ended)
        return false;
    // Only bytes already scanned are dropped, so m_at has to return to 0 with them.
    m_buffer.remove(0, m_at);
    m_at = 0;
    const QByteArray block = m_device.read(kBlockBytes);
    if (block.isEmpty()) {
        m_ended = true;
        return false;
    }
    m_buffer += block;
    return true;
}

bool CBvhLineReader::readLine(QByteArray& line)
{
    line.clear();
    // Stays false only if the data ends before any byte or line end, so a final LF adds no empty
    // line.
    bool read = false;
    for (;;) {
        if (m_at == m_buffer.size() && !fill())
            return read;
        const char* data = m_buffer.constData();
        const int size = m_buffer.size();
        int end = m_at;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        line.append(data + m_at, end - m_at);
        read = read || end > m_at;
        m_consumed += end - m_at;
        m_at = end;
        if (end == size)
            continue;
        const bool carriageReturn = data[end] == '\r';
        ++m_at;
        ++m_consumed;
        // The LF of a CR LF may start the next block.
        if (carriageReturn && (m_at < m_buffer.size() || fill()) && m_buffer.at(m_at) == '\n') {
            ++m_at;
            ++m_consumed;
        }
        return true;
    }
}
