#pragma once

#include "oxelementdata.h"

// Remembers the file an element was read from ("SourceFileData").
class OXCORE_EXPORT OxSourceFileData : public OxElementData {
    Q_OBJECT
public:
    explicit OxSourceFileData(const QString& path = QString());

    Q_INVOKABLE QString getPath() const { return m_path; }
    Q_INVOKABLE void setPath(const QString& path) { m_path = path; }
    // True once the element's geometry was changed after it was read, so
    // that it no longer matches the file.
    Q_INVOKABLE bool isGeometryChanged() const { return m_geometryChanged; }
    Q_INVOKABLE void setGeometryChanged(bool changed) { m_geometryChanged = changed; }

    OX_SAVES_SECTIONS

    enum SourceSection : short { SectionPath = 800, SectionGeometryChanged = 802 };

protected:
    OxSourceFileData(const QString& name, const QString& path);

private:
    QString m_path;
    bool m_geometryChanged = false;
};
