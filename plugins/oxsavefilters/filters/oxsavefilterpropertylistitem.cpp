/*
 * Makes rows for properties. Each constructor hands its place to the base, stores the property and
 * the transform flag, and then calls showObject, which reads the stored pointer and so has to come
 * last.
 */
#include "oxsavefilterpropertylistitem.h"

#include "oxproperty.h"

OxSaveFilterPropertyListItem::OxSaveFilterPropertyListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxProperty* property,
                                                           int transform, CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_property(property), m_transform(transform)
{
    showObject();
}

OxSaveFilterPropertyListItem::OxSaveFilterPropertyListItem(QTreeWidgetItem* parent, OxProperty* property, int transform,
                                                           CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_property(property), m_transform(transform)
{
    showObject();
}

OxSaveFilterPropertyListItem::OxSaveFilterPropertyListItem(QTreeWidget* list, OxProperty* property, int transform,
                                                           CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_property(property), m_transform(transform)
{
    showObject();
}

// The texts are read once, at construction, so a later change of the property's label doesn't
// reach the row. A null property leaves the row without texts.
void OxSaveFilterPropertyListItem::showObject()
{
    if (const OxProperty* property = m_property)
        showTexts(property->getLabel(), property->getName());
}
