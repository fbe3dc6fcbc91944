#pragma once

#include "oxcore_export.h"

#include <QFileInfo>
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
    // The size as people read it ("12 KB").
    QString sizeStr() const;
    // When the file was made (when the file system does not keep that, when
    // its entry last changed) and last changed, in the QDateTime `format`.
    QString created(const QString& format) const;
    QString lastModified(const QString& format) const;

private:
    QFileInfo m_info;
};
