#pragma once

#include <QByteArray>

class QIODevice;

// Reads a BVH file's lines as bytes: a line ends at LF, CR LF or a lone CR,
// and at the end of the file; the line end is not part of the line. Reads
// the device in blocks of its own.
class CBvhLineReader {
public:
    explicit CBvhLineReader(QIODevice& device);
    // False at the end of the file, when no line is left.
    bool readLine(QByteArray& line);
    // Bytes consumed so far, for progress.
    qint64 position() const { return m_consumed; }

private:
    bool fill();

    QIODevice& m_device;
    QByteArray m_buffer;
    int m_at = 0;
    qint64 m_consumed = 0;
    bool m_ended = false;
};
