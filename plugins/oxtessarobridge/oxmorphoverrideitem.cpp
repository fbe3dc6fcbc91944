/*
 * Offers the three overwrite modes as a menu and as configuration text; both ways end in
 * setOverride, which updates column 1, the child row and the option set.
 */
#include "oxmorphoverrideitem.h"

#include "oxmorphsourceboolitem.h"
#include "oxq3popupmenu.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphOverrideItem::OxMorphOverrideItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, OverrideKind, tr("Overwrite Existing:"), QStringLiteral("UpdateOverrideExisting")),
      m_cleanUp(new OxMorphSourceBoolItem(this, options, CleanUpKind, tr("Clean Up Orphans:"), QStringLiteral("CleanUp"),
                                          &OxQuillen::getCleanUp, &OxQuillen::setCleanUp))
{
    // The child row already exists here, which setOverride needs to enable or disable it.
    setOverride(options->getOverride());
}

QStringList OxMorphOverrideItem::modeTexts()
{
    return {tr("Make Unique"), tr("Deltas and ERC Links"), tr("Deltas Only")};
}

void OxMorphOverrideItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    const QStringList texts = modeTexts();
    OxQ3PopupMenu menu(treeWidget());
    // Each entry's id is its mode number and its index in modeTexts, so the choice can be cast
    // straight to the mode.
    menu.insertItem(texts[0], 0);
    menu.addSeparator();
    menu.insertItem(texts[1], 1);
    menu.insertItem(texts[2], 2);
    const int chosen = menu.chooseId(pos);
    if (chosen >= 0)
        setOverride(static_cast<short>(chosen));
}

void OxMorphOverrideItem::setValueText(const QString& text)
{
    // An unknown text gives index -1, which qMax turns into 0, "Make Unique".
    setOverride(static_cast<short>(qMax(0, modeTexts().indexOf(text))));
}

void OxMorphOverrideItem::setOverride(short value)
{
    const QStringList texts = modeTexts();
    if (value >= 0 && value < texts.size()) {
        setText(1, texts[value]);
        m_cleanUp->setEnabled(value != 0);
    }
    options()->setOverride(value);
}
