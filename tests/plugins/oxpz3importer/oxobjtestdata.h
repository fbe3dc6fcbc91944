#pragma once

#include <QString>

#include "oxobjgeometry.h"

// The path of a stored fixture (they are also the fuzz seeds).
QString objTestData(const QString& name);

// The geometry as compact text lines, for comparing with an expected listing.
QString dumpObjGeometry(const OxObjGeometry& geometry);
