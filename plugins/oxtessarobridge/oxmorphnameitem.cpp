/*
 * Keeps column 1 and the stored morph name equal, whether the text comes from configuration or
 * from an inline edit.
 */
#include "oxmorphnameitem.h"

#include "oxquillen.h"

OxMorphNameItem::OxMorphNameItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, NameKind, tr("Name:"), QStringLiteral("Name"))
{
    setRenameValue(true);
    setText(1, options->getMorphName());
}

void OxMorphNameItem::setValueText(const QString& text)
{
    // setText uses the display role, which does not reach okRename, so the name is stored
    // separately.
    setText(1, text);
    options()->setMorphName(text);
}

void OxMorphNameItem::okRename(int)
{
    options()->setMorphName(text(1));
}
