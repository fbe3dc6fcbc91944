#pragma once

#include "oxcore_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QString>

// A file name as scripts see it, under the name `OxFile`
// (`new OxFile( getScriptFileName() )`): its parts, whether it exists, its
// size and dates.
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
    // The size as people read it ("1.5 KB").
    QString sizeStr() const { return QLocale::c().formattedDataSize(m_info.size(), 1, QLocale::DataSizeTraditionalFormat); }
    // When the file was made (its last change where the system keeps no such
    // time) and last changed: a date, or a text in a QDateTime format.
    QDateTime created() const { return m_info.birthTime().isValid() ? m_info.birthTime() : m_info.lastModified(); }
    QString created(const QString& format) const { return created().toString(format); }
    QDateTime lastModified() const { return m_info.lastModified(); }
    QString lastModified(const QString& format) const { return lastModified().toString(format); }

private:
    QFileInfo m_info;
};
