/*
 * Constructing the level of a group constructs the levels of its child groups too, so the whole
 * tree exists once the constructor returns. A chosen entry is resolved to a property or a group
 * path by the level that lists it, then passed up through signal-to-signal connections.
 */
#include "oxpropertytreesubmenu.h"

#include "oxnumericproperty.h"
#include "oxpropertygroup.h"

OxPropertyTreeSubMenu::OxPropertyTreeSubMenu(QWidget* parent, const QString& name) : OxQ3PopupMenu(parent)
{
    setObjectName(name);
}

OxPropertyTreeSubMenu::OxPropertyTreeSubMenu(OxPropertyGroup* group, QWidget* parent, const QString& name)
    : OxPropertyTreeSubMenu(parent, name)
{
    m_path = group->getPath();
    insertItem(tr("Create..."), CreateId);
    addSeparator();
    addGroupChain(group->getFirstChild());
    for (OxProperty* property : group->getProperties()) {
        auto* numeric = qobject_cast<OxNumericProperty*>(property);
        if (!numeric)
            continue;
        // The size before the append is the index the property is about to get: the first has id
        // 0, the second 1.
        insertItem(numeric->getLabel(), m_properties.size());
        m_propertyEntries.insert(actions().last(), m_properties.size());
        m_properties << numeric;
    }
}

void OxPropertyTreeSubMenu::addGroupChain(OxPropertyGroup* first)
{
    // Counted up from 4096, so the third child group gets 4098, an id for which itemActivated
    // emits nothing.
    int id = FirstGroupId;
    for (OxPropertyGroup* group = first; group; group = group->getNextSibling()) {
        auto* sub = new OxPropertyTreeSubMenu(group, this, QString());
        insertMenu(group->getName(), sub, id++);
        connect(sub, &OxPropertyTreeSubMenu::propertySelected, this, &OxPropertyTreeSubMenu::propertySelected);
        connect(sub, &OxPropertyTreeSubMenu::createProperty, this, &OxPropertyTreeSubMenu::createProperty);
    }
}

void OxPropertyTreeSubMenu::activate(QAction* entry)
{
    const auto property = m_propertyEntries.constFind(entry);
    if (property != m_propertyEntries.constEnd())
        emit propertySelected(m_properties.value(*property));
    else
        itemActivated(entry->data().toInt());
}

void OxPropertyTreeSubMenu::itemActivated(int id)
{
    if (id == CreateId)
        emit createProperty(m_path);
    else if (id == DefaultNameId)
        emit propertySelected(nullptr);
    else if (id >= 0 && id < FirstGroupId)
        emit propertySelected(m_properties.value(id));
}
