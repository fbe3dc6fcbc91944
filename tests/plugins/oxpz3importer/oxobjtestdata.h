#pragma once

#include <QString>
#include <QVector>

#include "oxobjgeometry.h"

// The path of a stored fixture (they are also the fuzz seeds).
QString objTestData(const QString& name);

// The geometry as compact text lines, for comparing with an expected listing.
QString dumpObjGeometry(const OxObjGeometry& geometry);

// " <kind><i>,<j>,…", or nothing for no indices: a face group's facet list.
QString dumpFacetIndices(const char* kind, const QVector<int>& indices);
