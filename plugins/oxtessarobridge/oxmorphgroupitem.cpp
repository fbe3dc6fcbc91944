/*
 * Shows the morph's group path. Menu picks go through setValueText(), which writes column and
 * option set together, so the two stay equal.
 */
#include "oxmorphgroupitem.h"

#include "oxpropertygroupmenu.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphGroupItem::OxMorphGroupItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, GroupKind, tr("Property Group:"), QStringLiteral("PropertyGroup"))
{
    // Only the column is filled, as the option set already holds this path.
    setText(1, options->getMorphGroup());
}

void OxMorphGroupItem::editValue(const QPoint& pos, int)
{
    OxPropertyGroupMenu menu(treeWidget(), QString());
    setValueText(menu.chooseGroup(text(1), pos));
}

void OxMorphGroupItem::setValueText(const QString& text)
{
    setText(1, text);
    options()->setMorphGroup(text);
}
