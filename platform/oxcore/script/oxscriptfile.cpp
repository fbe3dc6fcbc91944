/*
 * Formats a file's size and dates as text for scripts.
 */
#include "oxscriptfile.h"

#include <QDateTime>
#include <QLocale>

QString OxScriptFile::sizeStr() const
{
    // The C locale keeps the text independent of the user's language; units are steps of 1024,
    // without decimals.
    return QLocale::c().formattedDataSize(m_info.size(), 0, QLocale::DataSizeTraditionalFormat);
}

QString OxScriptFile::created(const QString& format) const
{
    const QDateTime birth = m_info.birthTime();
    return (birth.isValid() ? birth : m_info.metadataChangeTime()).toString(format);
}

QString OxScriptFile::lastModified(const QString& format) const
{
    return m_info.lastModified().toString(format);
}
