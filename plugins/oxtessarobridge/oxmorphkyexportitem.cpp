/*
 * Heads three yes/no rows that describe how the file was exported and enables them only while this
 * row is on. Each row gets its own getter and setter on the shared option set, so this class
 * handles just the enabling.
 */
#include "oxmorphkyexportitem.h"

#include "oxquillen.h"

OxMorphKYExportItem::OxMorphKYExportItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, KyExportKind, tr("Nuvora Exported:"), QStringLiteral("NuvoraExported"),
                            &OxQuillen::setKyExported)
{
    m_exportRows << new OxMorphSourceBoolItem(this, options, RemovedUnusedKind, tr("Removed Unused Vertices:"),
                                              QStringLiteral("KYExportRemovedUnusedVerts"), &OxQuillen::getRemovedUnusedVertices,
                                              &OxQuillen::setRemovedUnusedVertices)
                 << new OxMorphSourceBoolItem(this, options, WeldedGeometryKind, tr("Used Bone Welds:"),
                                              QStringLiteral("KYExportWeldedGeom"), &OxQuillen::getWeldedGeometry,
                                              &OxQuillen::setWeldedGeometry)
                 << new OxMorphSourceBoolItem(this, options, IgnoredInvisibleKind, tr("Ignored Invisible Nodes:"),
                                              QStringLiteral("KYExportIgnoredInvisibleNodes"),
                                              &OxQuillen::getIgnoredInvisibleNodes, &OxQuillen::setIgnoredInvisibleNodes);
    // Comes after the list is filled; setOn() walks it, and an earlier call would find no rows to
    // enable or disable.
    setOn(options->getKyExported());
}

void OxMorphKYExportItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    // Changes only whether the rows can be used; their own setOn() is not called, so switching
    // this row off does not answer their questions with no.
    for (OxMorphSourceItem* row : m_exportRows)
        row->setEnabled(on);
}
