#pragma once

#include "oxsourcefiledata.h"

// Remembers the geometry file and group an element's mesh came from
// ("GeomSourceFileData").
class OXCORE_EXPORT OxGeomSourceFileData : public OxSourceFileData {
    Q_OBJECT
public:
    explicit OxGeomSourceFileData(const QString& path = QString(), const QString& group = QString());

    Q_INVOKABLE QString getGroup() const { return m_group; }
    Q_INVOKABLE void setGroup(const QString& group) { m_group = group; }

    OX_SAVES_SECTIONS

    enum GeomSourceSection : short { SectionGroup = 801 };

private:
    QString m_group;
};
