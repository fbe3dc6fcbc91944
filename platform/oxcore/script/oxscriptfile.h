#pragma once

#include "oxcore_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QString>

// A file name as scripts see it, under the name `OxFile`
// (`new OxFile( getScriptFileName() )`): its parts and whether it exists.
class OXCORE_EXPORT OxScriptFile : public QObject {
    Q_OBJECT
public:
    explicit OxScriptFile(const QString& fileName = QString()) : m_info(fileName) {}

public Q_SLOTS:
    QString fileName() const { return m_info.filePath(); }
    // The name without folder and without the last extension.
    QString baseName() const { return m_info.completeBaseName(); }
    QString extension() const { return m_info.suffix(); }
    QString path() const { return m_info.absolutePath(); }
    bool exists() const { return m_info.exists(); }
    // The size for people to read ("1.5 KiB").
    QString sizeStr() const { return QLocale().formattedDataSize(m_info.size()); }
    // When the file was made (its last change where the system keeps no
    // such time) and last changed, in a QDateTime format.
    QString created(const QString& format) const
    {
        const QDateTime birth = m_info.birthTime();
        return (birth.isValid() ? birth : m_info.lastModified()).toString(format);
    }
    QString lastModified(const QString& format) const { return m_info.lastModified().toString(format); }

private:
    QFileInfo m_info;
};
