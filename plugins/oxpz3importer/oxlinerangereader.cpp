#include "oxlinerangereader.h"
#include "oxreaderror.h"

#include <algorithm>
#include <cstring>

namespace {
// Large enough that reads are few, small enough that every thread's buffer stays in its cache.
constexpr size_t kReadBytes = 1 << 18;
} // namespace

OxLineRangeReader::OxLineRangeReader(const QString& path, qint64 begin, qint64 end)
    : m_file(path), m_left(std::max<qint64>(0, end - begin)), m_buffer(new char[kReadBytes + 1 + ReadableBehind]),
      m_size(kReadBytes + 1)
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_file.seek(begin))
        throw OxReadError(QStringLiteral("Could not read %1: %2").arg(path, m_file.errorString()));
}

bool OxLineRangeReader::refill()
{
    if (m_left == 0)
        return false;
    std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
    m_end -= m_begin;
    m_begin = 0;
    // One byte stays free behind the data for the terminator of the range's last line.
    if (m_size - m_end - 1 < kReadBytes / 2) {
        std::unique_ptr<char[]> larger(new char[2 * m_size + ReadableBehind]);
        std::memcpy(larger.get(), m_buffer.get(), m_end);
        m_buffer = std::move(larger);
        m_size *= 2;
    }
    const qint64 wanted = std::min<qint64>(m_left, qint64(m_size - m_end - 1));
    const qint64 got = m_file.read(m_buffer.get() + m_end, wanted);
    if (got <= 0)
        throw OxReadError(QStringLiteral("Could not read %1: %2").arg(m_file.fileName(), m_file.errorString()));
    m_end += size_t(got);
    m_left -= got;
    std::memset(m_buffer.get() + m_end, 0, ReadableBehind);
    return true;
}

bool OxLineRangeReader::nextLine(char*& line, size_t& length)
{
    size_t searched = 0;
    for (;;) {
        char* start = m_buffer.get() + m_begin;
        auto* newline = static_cast<char*>(std::memchr(start + searched, '\n', m_end - m_begin - searched));
        if (newline) {
            line = start;
            length = size_t(newline - start);
            m_begin += length + 1;
            return true;
        }
        searched = m_end - m_begin;
        if (!refill())
            return takeLastLine(line, length);
    }
}

bool OxLineRangeReader::nextLines(const char*& text, size_t& length)
{
    for (;;) {
        const char* start = m_buffer.get() + m_begin;
        // The last line end at hand, looked for from the back: lines are short.
        const char* last = m_buffer.get() + m_end;
        while (last > start && last[-1] != '\n')
            --last;
        if (last > start) {
            text = start;
            length = size_t(last - start);
            m_begin += length;
            return true;
        }
        if (!refill()) {
            char* rest = nullptr;
            const bool taken = takeLastLine(rest, length);
            text = rest;
            return taken;
        }
    }
}

bool OxLineRangeReader::takeLastLine(char*& line, size_t& length)
{
    if (m_begin == m_end)
        return false;
    // The file's last line has no line end.
    m_endedInsideLine = true;
    line = m_buffer.get() + m_begin;
    length = m_end - m_begin;
    m_begin = m_end;
    return true;
}

qint64 OxLineRangeReader::lineStartAfter(QFile& file, qint64 offset)
{
    if (offset <= 0)
        return 0;
    // The line that holds the byte before `offset` ends at the first '\n' from there.
    char block[4096];
    for (qint64 at = offset - 1; file.seek(at);) {
        const qint64 got = file.read(block, sizeof block);
        if (got <= 0)
            break;
        if (const void* newline = std::memchr(block, '\n', size_t(got)))
            return at + (static_cast<const char*>(newline) - block) + 1;
        at += got;
    }
    return file.size();
}
