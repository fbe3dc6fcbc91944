#pragma once

#include "oxelementdata.h"

// Remembers the file an element was read from ("SourceFileData").
class OXCORE_EXPORT OxSourceFileData : public OxElementData {
    Q_OBJECT
public:
    explicit OxSourceFileData(const QString& path = QString());

    Q_INVOKABLE QString getPath() const { return m_path; }
    Q_INVOKABLE void setPath(const QString& path) { m_path = path; }

    OX_SAVES_SECTIONS

    enum SourceSection : short { SectionPath = 800 };

protected:
    OxSourceFileData(const QString& name, const QString& path);

private:
    QString m_path;
};
