/*
 * Supplies what the option rows share: the label, the inline edit and the hook that stores an
 * edited value. A row opts in with setRenameValue; an accepted edit then passes through setData to
 * okRename, where a subclass writes its option. Rows with a menu override editValue instead.
 * addOptionRows builds the set of rows under one source.
 */
#include "oxmorphsourceitem.h"

#include "oxmorphcontrolitem.h"
#include "oxmorphgroupitem.h"
#include "oxmorphkyexportitem.h"
#include "oxmorphnameitem.h"
#include "oxmorphoverrideitem.h"
#include "oxmorphreverseitem.h"
#include "oxmorphsourceboolitem.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphSourceItem::OxMorphSourceItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label,
                                     const QString& elementName)
    : OxQ3ListItem(parent, Rtti), m_options(options), m_kind(kind), m_elementName(elementName)
{
    setFlags(flags() & ~Qt::ItemIsSelectable);
    setText(0, label);
}

void OxMorphSourceItem::editValue(const QPoint&, int col)
{
    if (renameEnabled(col))
        startRename(col);
}

void OxMorphSourceItem::setValueText(const QString&) {}

void OxMorphSourceItem::activate()
{
    if (renameEnabled(1) && treeWidget() && treeWidget()->currentItem() == this)
        startRename(1);
}

void OxMorphSourceItem::startRename(int column)
{
    if (treeWidget())
        treeWidget()->editItem(this, column);
}

void OxMorphSourceItem::setData(int column, int role, const QVariant& value)
{
    // Refuses editor input for a column that is not editable, while other roles, such as the
    // display role of setText, pass through.
    if (role == Qt::EditRole && !renameEnabled(column))
        return;
    // The base stores the value first, so okRename can read the new text with text(1).
    OxQ3ListItem::setData(column, role, value);
    if (role == Qt::EditRole)
        okRename(column);
}

void OxMorphSourceItem::setRenameValue(bool enabled)
{
    // Qt's editable flag covers the whole row; m_renameValue lets renameEnabled narrow it to
    // column 1, so both must change together.
    m_renameValue = enabled;
    setFlags(enabled ? flags() | Qt::ItemIsEditable : flags() & ~Qt::ItemIsEditable);
}

void OxMorphSourceItem::okRename(int) {}

void OxMorphSourceItem::addOptionRows(QTreeWidgetItem* sourceRow, OxQuillen* options)
{
    // The parent item owns the rows and deletes them with itself, so no pointers are kept here.
    new OxMorphOverrideItem(sourceRow, options);
    new OxMorphSourceBoolItem(sourceRow, options, OrderingKind, tr("Apply After Joint Binding:"),
                              QStringLiteral("ApplyAfterJointBinding"), &OxQuillen::getApplyAfterJoint,
                              &OxQuillen::setApplyAfterJoint);
    new OxMorphReverseItem(sourceRow, options);
    new OxMorphControlItem(sourceRow, options);
    new OxMorphGroupItem(sourceRow, options);
    new OxMorphNameItem(sourceRow, options);
    new OxMorphKYExportItem(sourceRow, options);
}
