#pragma once

#include "oxcore_export.h"

#include <QString>
#include <stdexcept>

// What went wrong while reading a file from outside: the reason as the user
// reads it and, when known, the file and the place in it (a line of a text
// file or a byte offset of a binary one). Readers throw it from deep inside;
// the importer or loader that started the read catches it once and reports.
// It is a standard exception, so a boundary that only needs to stop catches
// it with the standard library's own (out of memory, bad index).
class OXCORE_EXPORT OxReadError : public std::runtime_error {
public:
    explicit OxReadError(const QString& reason);

    OxReadError& inFile(const QString& fileName);
    OxReadError& atLine(qint64 line);
    OxReadError& atOffset(qint64 offset);

    const QString& reason() const { return m_reason; }
    const QString& fileName() const { return m_fileName; }
    // 0 when the line is not known.
    qint64 line() const { return m_line; }
    // -1 when the offset is not known.
    qint64 offset() const { return m_offset; }

private:
    QString m_reason;
    QString m_fileName;
    qint64 m_line = 0;
    qint64 m_offset = -1;
};
