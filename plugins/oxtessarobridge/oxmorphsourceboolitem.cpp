/*
 * Keeps a flag, its translated text and the option in step: the menu, configuration text and
 * subclasses all go through setOn, which writes the option through a member pointer.
 */
#include "oxmorphsourceboolitem.h"

#include "oxq3popupmenu.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphSourceBoolItem::OxMorphSourceBoolItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label,
                                             const QString& elementName, Writer writer)
    : OxMorphSourceItem(parent, options, kind, label, elementName), m_writer(writer)
{
    // Needed because m_on starts false: a first setOn(false) sees no change and would leave the
    // column empty.
    setText(1, tr("no"));
}

OxMorphSourceBoolItem::OxMorphSourceBoolItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label,
                                             const QString& elementName, Reader reader, Writer writer)
    : OxMorphSourceBoolItem(parent, options, kind, label, elementName, writer)
{
    // During construction this runs this class's setOn, not a subclass's override.
    setOn((options->*reader)());
}

void OxMorphSourceBoolItem::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        setText(1, on ? tr("yes") : tr("no"));
    }
    (options()->*m_writer)(on);
}

void OxMorphSourceBoolItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    OxQ3PopupMenu menu(treeWidget());
    menu.insertItem(tr("yes"), 0);
    menu.insertItem(tr("no"), 1);
    setOn(menu.chooseId(pos) == 0);
}

QString OxMorphSourceBoolItem::valueText() const
{
    // Configuration text is fixed, unlike the translated "yes" and "no" in the column.
    return m_on ? QStringLiteral("True") : QStringLiteral("False");
}

void OxMorphSourceBoolItem::setValueText(const QString& text)
{
    // The match is exact, so "true" or an empty text switches the option off.
    setOn(text == QLatin1String("True"));
}
