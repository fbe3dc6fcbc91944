/*
 * Edits the secondary label in place. Typing and setValueText() both end in okRename(), which
 * stores the column's text and then shows what the option set reports.
 */
#include "oxmorphcontrolsecondarylabelitem.h"

#include "oxquillen.h"

OxMorphControlSecondaryLabelItem::OxMorphControlSecondaryLabelItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, CustomLabelKind, tr("Label:"), QStringLiteral("Label"))
{
    setRenameValue(true);
    // While no label is set the column shows the morph name, so it must follow renames.
    connect(options, &OxQuillen::morphNameChanged, this, &OxMorphControlSecondaryLabelItem::updateText);
    connect(options, &OxQuillen::customLabelChanged, this, &OxMorphControlSecondaryLabelItem::updateText);
    updateText();
}

void OxMorphControlSecondaryLabelItem::setValueText(const QString& text)
{
    setText(1, text);
    // okRename() reads column 1, so the text has to be there first.
    okRename(1);
}

void OxMorphControlSecondaryLabelItem::updateText()
{
    setText(1, options()->label());
}

void OxMorphControlSecondaryLabelItem::okRename(int)
{
    options()->setCustomLabel(text(1));
    // An unchanged label sends no signal, yet a cleared column must show the name again.
    updateText();
}
