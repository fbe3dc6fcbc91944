/*
 * Heads the rows that describe the control property and enables or disables them as a group. Four
 * rows simply follow the switch; the ERC type row also has sub-rows of its own, so it is told the
 * state separately.
 */
#include "oxmorphcontrolitem.h"

#include "oxmorphcontrolcustomlabelitem.h"
#include "oxmorphcontrolnodeitem.h"
#include "oxmorphcontrolpropertyitem.h"
#include "oxmorpherctypeitem.h"
#include "oxquillen.h"

OxMorphControlItem::OxMorphControlItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, ControlKind, tr("Create Control Property:"), QStringLiteral("CreateControlProperty"),
                            &OxQuillen::setCreateControl)
{
    m_controlRows << new OxMorphSourceBoolItem(this, options, HideSecondaryKind, tr("Hide Secondary Properties:"),
                                               QStringLiteral("HideSecondaryProperties"), &OxQuillen::getHideSecondary,
                                               &OxQuillen::setHideSecondary)
                  << new OxMorphControlCustomLabelItem(this, options) << new OxMorphControlPropertyItem(this, options)
                  << new OxMorphControlNodeItem(this, options);
    m_ercType = new OxMorphErcTypeItem(this, options);
    // Comes after all rows exist, since setOn() walks the list and uses m_ercType.
    setOn(options->getCreateControl());
}

void OxMorphControlItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    for (OxMorphSourceItem* row : m_controlRows)
        row->setEnabled(on);
    m_ercType->setEnabled(on);
    // The sub-rows also depend on the kind and on their own switch: with kind 3, turning this row
    // on still leaves "Use Custom Value:" disabled.
    m_ercType->updateCustomValueItems(on);
}
