#pragma once

#include "cmselpointdata.h"
#include "csselpointdata.h"

#include <QString>
#include <QVector>

// A template file: the background image's name and the bone and morph
// control points, in file order.
class KinetraTemplateFile {
public:
    // Reads the file at `path`; false, with this left as it was, when it
    // cannot be opened or is not well-formed.
    bool read(const QString& path);

    QString backgroundFile;
    QVector<CSSelPointData> bonePoints;
    QVector<CMSelPointData> morphPoints;
};
