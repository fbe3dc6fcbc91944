#pragma once

#include "oxsavefilterlistitem.h"

class OxProperty;

// A row of a property: its label and name; `transform` marks the owning node's
// transform controls (translation, rotation, scale).
class OxSaveFilterPropertyListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1004 };

    OxSaveFilterPropertyListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxProperty* property, int transform,
                                 CheckType checkType);
    OxSaveFilterPropertyListItem(QTreeWidgetItem* parent, OxProperty* property, int transform, CheckType checkType);
    OxSaveFilterPropertyListItem(QTreeWidget* list, OxProperty* property, int transform, CheckType checkType);

    OxProperty* getProperty() const { return m_property; }
    bool isTransform() const { return m_transform != 0; }

private:
    void showObject();

    OxProperty* m_property;
    int m_transform;
};
