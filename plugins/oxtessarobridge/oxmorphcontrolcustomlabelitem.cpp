/*
 * Pairs a yes/no row with the label row beneath it: setOn() passes the state to the base and
 * enables the label row to match.
 */
#include "oxmorphcontrolcustomlabelitem.h"

#include "oxmorphcontrolsecondarylabelitem.h"
#include "oxquillen.h"

OxMorphControlCustomLabelItem::OxMorphControlCustomLabelItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, CustomLabelSwitchKind, tr("Use Secondary Label:"),
                            QStringLiteral("UseSecondaryLabel"), &OxQuillen::setUseCustomLabel),
      m_label(new OxMorphControlSecondaryLabelItem(this, options))
{
    // Needs m_label, which the initialiser list has already built.
    setOn(options->getUseCustomLabel());
}

void OxMorphControlCustomLabelItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    m_label->setEnabled(on);
}
