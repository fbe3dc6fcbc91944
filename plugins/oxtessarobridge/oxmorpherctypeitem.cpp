/*
 * Treats the link kind as an index into typeTexts(), which also serves as menu id, stored option
 * and text form. Menu picks and setValueText() both go through setErcType(), which stores and
 * shows the kind and then adjusts the custom-value rows. The parent control row calls
 * updateCustomValueItems() when it is switched.
 */
#include "oxmorpherctypeitem.h"

#include "oxmorphcontrolcustomvalueitem.h"
#include "oxmorphcontrolvalueitem.h"
#include "oxq3popupmenu.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphErcTypeItem::OxMorphErcTypeItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, ErcTypeKind, tr("ERC Type: "), QStringLiteral("ERCType")),
      m_useCustom(new OxMorphControlCustomValueItem(this, options))
{
    // Also writes kind 0 into the option set, whatever it held before.
    setErcType(0);
}

QStringList OxMorphErcTypeItem::typeTexts()
{
    return {QStringLiteral("ERC[DeltaAdd]"), QStringLiteral("ERC[DivideInto]"), QStringLiteral("ERC[DivideBy]"),
            QStringLiteral("ERC[Multiply]"), QStringLiteral("ERC[Subtract]"),   QStringLiteral("ERC[Add]")};
}

void OxMorphErcTypeItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    OxQ3PopupMenu menu(treeWidget());
    const QStringList texts = typeTexts();
    for (int type = 0; type < texts.size(); ++type)
        menu.insertItem(tr(qPrintable(texts[type])), type);
    setErcType(menu.chooseId(pos));
}

QString OxMorphErcTypeItem::valueText() const
{
    const QStringList texts = typeTexts();
    // Finds the kind from the translated text shown: "ERC[DivideBy]" gives "2". The search stops
    // at the last entry, so a text that matches none gives "5".
    int type = 0;
    while (type < texts.size() - 1 && tr(qPrintable(texts[type])) != text(1))
        ++type;
    return QString::number(type);
}

void OxMorphErcTypeItem::setValueText(const QString& text)
{
    // Text that is no number converts to 0 and picks the first kind; "7" is out of range and
    // changes nothing.
    setErcType(text.toInt(nullptr, 10));
}

void OxMorphErcTypeItem::setErcType(int type)
{
    const QStringList texts = typeTexts();
    if (type < 0 || type >= texts.size())
        return;
    options()->setErcType(static_cast<short>(type));
    setText(1, tr(qPrintable(texts[type])));
    if (type != 0)
        m_useCustom->setOn(false);
    // Comes after the switch may have been turned off, because the value row's state is worked out
    // from isOn().
    updateCustomValueItems(type == 0);
}

void OxMorphErcTypeItem::updateCustomValueItems(bool enabled)
{
    m_useCustom->setEnabled(enabled && options()->getErcType() == 0);
    m_useCustom->valueItem()->setEnabled(enabled && m_useCustom->isOn());
}
