#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Ignored Invisible Nodes:": whether the exported file left out invisible nodes.
class OxMorphKYExportIgnoredInvisibleItem : public OxMorphSourceBoolItem {
public:
    OxMorphKYExportIgnoredInvisibleItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, IgnoredInvisibleKind, tr("Ignored Invisible Nodes:"),
                                QStringLiteral("KYExportIgnoredInvisibleNodes"), &OxQuillen::setIgnoredInvisibleNodes)
    {
        setOn(options->getIgnoredInvisibleNodes());
    }
};
