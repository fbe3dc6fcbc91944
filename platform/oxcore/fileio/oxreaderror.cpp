/*
 * Builds a read error that keeps its reason as UTF-8 for what() and as a QString, with chainable
 * setters.
 */
#include "oxreaderror.h"

OxReadError::OxReadError(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}

OxReadError& OxReadError::inFile(const QString& fileName)
{
    m_fileName = fileName;
    return *this;
}

OxReadError& OxReadError::atLine(qint64 line)
{
    m_line = line;
    return *this;
}

OxReadError& OxReadError::atOffset(qint64 offset)
{
    m_offset = offset;
    return *this;
}
