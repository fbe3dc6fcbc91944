#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Clean Up Orphans:": whether an overwrite removes the old morph from a node that gets no new one.
class OxMorphCleanUpItem : public OxMorphSourceBoolItem {
public:
    OxMorphCleanUpItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, CleanUpKind, tr("Clean Up Orphans:"), QStringLiteral("CleanUp"),
                                &OxQuillen::setCleanUp)
    {
        setOn(options->getCleanUp());
    }
};
