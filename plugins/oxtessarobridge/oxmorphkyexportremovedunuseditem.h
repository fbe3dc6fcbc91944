/*
 * Binds one yes/no row to the removed-unused-vertices option, with the setter handed to the base
 * class and the present value loaded on construction.
 */
#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Removed Unused Vertices:": whether the exported file dropped unused vertices.
class OxMorphKYExportRemovedUnusedItem : public OxMorphSourceBoolItem {
public:
    OxMorphKYExportRemovedUnusedItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, RemovedUnusedKind, tr("Removed Unused Vertices:"),
                                QStringLiteral("KYExportRemovedUnusedVerts"), &OxQuillen::setRemovedUnusedVertices)
    {
        // The base receives only a setter, so the starting state is read here.
        setOn(options->getRemovedUnusedVertices());
    }
};
