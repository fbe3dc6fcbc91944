/*
 * Ties the "Pose:" row to the yes/no value: it is enabled and takes drops only while reversing is
 * on.
 */
#include "oxmorphreverseitem.h"

#include "oxmorphposeitem.h"
#include "oxquillen.h"

OxMorphReverseItem::OxMorphReverseItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceBoolItem(parent, options, ReverseKind, tr("Reverse Deformations:"), QStringLiteral("ReverseDeformations"),
                            &OxQuillen::setReverseModifiers),
      m_pose(new OxMorphPoseItem(this, options))
{
    // This call cannot be left to the base's reader constructor: there the override would not run,
    // and m_pose would not exist yet.
    setOn(options->getReverseModifiers());
}

void OxMorphReverseItem::setOn(bool on)
{
    OxMorphSourceBoolItem::setOn(on);
    m_pose->setEnabled(on);
    const Qt::ItemFlags dragAndDrop = Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    m_pose->setFlags(on ? m_pose->flags() | dragAndDrop : m_pose->flags() & ~dragAndDrop);
}
