#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "oxobjgeometry.h"

// Writes fixtures given as text into a temporary folder for the readers.
class OxReaderTestFiles {
public:
    QString write(const QString& name, const QByteArray& content);
    QString path(const QString& name) const;

    // The folder of the stored fixtures.
    static QString dataPath(const QString& name);

private:
    QTemporaryDir m_dir;
};

// The geometry as compact text lines, for comparing with an expected listing.
QString dumpObjGeometry(const OxObjGeometry& geometry);
