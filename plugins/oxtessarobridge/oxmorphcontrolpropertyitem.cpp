/*
 * Shows the control property held by the option set, or the morph name while there is none. A menu
 * pick only writes to the option set; the column follows through the two signals.
 */
#include "oxmorphcontrolpropertyitem.h"

#include "oxpropertytreemenu.h"
#include "oxquillen.h"

#include <QTreeWidget>

OxMorphControlPropertyItem::OxMorphControlPropertyItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, ControlPropertyKind, tr("Property:"), QStringLiteral("Property"))
{
    updateText();
    // The morph name is the fallback text, so a rename has to refresh the column too.
    connect(options, &OxQuillen::morphNameChanged, this, &OxMorphControlPropertyItem::updateText);
    connect(options, &OxQuillen::controlPropertyChanged, this, &OxMorphControlPropertyItem::updateText);
}

void OxMorphControlPropertyItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    // Built anew for each edit, so it gets the morph name and control node of that moment.
    OxPropertyTreeMenu menu(options()->getMorphName(), options()->getControlNode(), treeWidget(), QString());
    options()->setControlProperty(menu.chooseProperty(pos, options()->getControlProperty()));
}

void OxMorphControlPropertyItem::updateText()
{
    const OxNumericProperty* property = options()->getControlProperty();
    setText(1, property ? property->getLabel() : options()->getMorphName());
}
