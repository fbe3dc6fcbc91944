#pragma once

#include "oxmorphsourceboolitem.h"

#include <QList>

class OxMorphErcTypeItem;

// "Create Control Property:": whether creation links the morphs to a
// control property; its five rows shape that control.
class OxMorphControlItem : public OxMorphSourceBoolItem {
public:
    OxMorphControlItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setOn(bool on) override;

private:
    // Hide-secondary, secondary-label switch, property and node rows.
    QList<OxMorphSourceItem*> m_controlRows;
    OxMorphErcTypeItem* m_ercType;
};
