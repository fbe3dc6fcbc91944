#pragma once

#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

// "Apply After Joint Binding:": whether a bone's morph stands after its joint.
class OxMorphOrderingItem : public OxMorphSourceBoolItem {
public:
    OxMorphOrderingItem(QTreeWidgetItem* parent, OxQuillen* options)
        : OxMorphSourceBoolItem(parent, options, OrderingKind, tr("Apply After Joint Binding:"),
                                QStringLiteral("ApplyAfterJointBinding"), &OxQuillen::setApplyAfterJoint)
    {
        setOn(options->getApplyAfterJoint());
    }
};
