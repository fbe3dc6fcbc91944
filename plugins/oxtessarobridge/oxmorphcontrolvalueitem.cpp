/*
 * Edits the custom value as text in column 1 and stores it in the option set as a float.
 */
#include "oxmorphcontrolvalueitem.h"

#include "oxquillen.h"

OxMorphControlValueItem::OxMorphControlValueItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, CustomValueKind, tr("Value:"), QStringLiteral("CustomValue"))
{
    setRenameValue(true);
    showValue();
}

void OxMorphControlValueItem::setValueText(const QString& text)
{
    options()->setCustomValue(text.toFloat());
    setText(1, text);
}

void OxMorphControlValueItem::okRename(int)
{
    // The flag tells a typed "0", which is stored, from "abc", which also converts to 0 but brings
    // the stored value back.
    bool read = false;
    const float value = text(1).toFloat(&read);
    if (read)
        options()->setCustomValue(value);
    else
        showValue();
}

void OxMorphControlValueItem::showValue()
{
    setText(1, QString::number(options()->getCustomValue(), 'g', 6));
}
