/*
 * Pairs a yes/no row with the value row beneath it: setOn() passes the state to the base and
 * enables the value row to match.
 */
#include "oxmorphcontrolcustomvalueitem.h"

#include "oxmorphcontrolvalueitem.h"
#include "oxquillen.h"

OxMorphControlCustomValueItem::OxMorphControlCustomValueItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, CustomValueSwitchKind, tr("Use Custom Value:"), QStringLiteral("UseCustom"),
                            &OxQuillen::setUseCustomValue),
      m_value(new OxMorphControlValueItem(this, options))
{
    // Needs m_value, which the initialiser list has already built.
    setOn(options->getUseCustomValue());
}

void OxMorphControlCustomValueItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    m_value->setEnabled(on);
}
