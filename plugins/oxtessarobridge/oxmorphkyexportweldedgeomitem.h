#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Used Bone Welds:": whether the exported file welded the bones' geometry.
class OxMorphKYExportWeldedGeomItem : public OxMorphSourceBoolItem {
public:
    OxMorphKYExportWeldedGeomItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, WeldedGeometryKind, tr("Used Bone Welds:"), QStringLiteral("KYExportWeldedGeom"),
                                &OxQuillen::setWeldedGeometry)
    {
        setOn(options->getWeldedGeometry());
    }
};
