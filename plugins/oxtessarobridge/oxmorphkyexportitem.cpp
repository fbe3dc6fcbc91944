#include "oxmorphkyexportitem.h"

#include "oxmorphkyexportignoredinvisibleitem.h"
#include "oxmorphkyexportremovedunuseditem.h"
#include "oxmorphkyexportweldedgeomitem.h"
#include "oxquillen.h"

OxMorphKYExportItem::OxMorphKYExportItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, KyExportKind, tr("Nuvora Exported:"), QStringLiteral("NuvoraExported"),
                            &OxQuillen::setKyExported)
{
    m_exportRows << new OxMorphKYExportRemovedUnusedItem(this, options) << new OxMorphKYExportWeldedGeomItem(this, options)
                 << new OxMorphKYExportIgnoredInvisibleItem(this, options);
    setOn(options->getKyExported());
}

void OxMorphKYExportItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    for (OxMorphSourceItem* row : m_exportRows)
        row->setEnabled(on);
}
