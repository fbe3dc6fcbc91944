#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Hide Secondary Properties:": whether the morph's own value property is hidden behind its control.
class OxMorphControlHideSecondaryItem : public OxMorphSourceBoolItem {
public:
    OxMorphControlHideSecondaryItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, HideSecondaryKind, tr("Hide Secondary Properties:"),
                                QStringLiteral("HideSecondaryProperties"), &OxQuillen::setHideSecondary)
    {
        setOn(options->getHideSecondary());
    }
};
