#pragma once

#include <QFile>
#include <QString>
#include <memory>

// Reads the lines of one byte range of a plain file through a small buffer,
// so that several threads can each read their part of a large file without
// the whole text being held in memory. Lines end at '\n'; a range is meant to
// start and end at line starts (lineStartAfter finds them).
class OxLineRangeReader {
public:
    OxLineRangeReader(const QString& path, qint64 begin, qint64 end);

    // Bytes behind what nextLine and nextLines deliver that may be read, so
    // that text can be scanned in blocks without a look at its length for
    // every byte.
    static constexpr size_t ReadableBehind = 64;

    // Delivers the next line of the range without its end: `line` is
    // writable, and the byte behind its `length` bytes may be overwritten
    // with a terminator. Valid until the next call. False at the end of the
    // range; throws OxReadError when the file cannot be read.
    bool nextLine(char*& line, size_t& length);
    // Delivers the next whole lines of the range, as many as are at hand,
    // with their line ends (the range's last line may lack one). Valid until
    // the next call; false at the end of the range.
    bool nextLines(const char*& text, size_t& length);

    // True once the range was read to an end that is no line end: the file
    // ends inside its last line.
    bool endedInsideLine() const { return m_endedInsideLine; }

    // The offset of the first line that starts at or after `offset` in
    // `file` (its size when none does).
    static qint64 lineStartAfter(QFile& file, qint64 offset);

private:
    // Moves what is left to the front and reads more; false when the range is read.
    bool refill();
    // What is left once the range is read: its last line, without a line end.
    bool takeLastLine(char*& line, size_t& length);

    QFile m_file;
    qint64 m_left = 0; // bytes of the range not yet read
    // Not set up before it is read into: a range reader is made per part of a large file.
    std::unique_ptr<char[]> m_buffer;
    size_t m_size = 0;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_endedInsideLine = false;
};
