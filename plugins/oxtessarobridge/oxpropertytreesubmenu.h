#pragma once

#include "oxq3popupmenu.h"

#include <QHash>
#include <QList>

class OxNumericProperty;
class OxPropertyGroup;

// One level of the tree of an element's property groups: "Create...", the
// sub-menus of the child groups, then the numeric properties of the group.
// Both signals reach the top level from any depth.
class OxPropertyTreeSubMenu : public OxQ3PopupMenu {
    Q_OBJECT
public:
    // Item ids, as the menus give them.
    enum ItemId { FirstGroupId = 4096, CreateId = 8192, NoneId = 12288, DefaultNameId = 16384 };

    OxPropertyTreeSubMenu(OxPropertyGroup* group, QWidget* parent, const QString& name);

    QString groupPath() const { return m_path; }
    const QList<OxNumericProperty*>& listedProperties() const { return m_properties; }
    // Acts on a chosen entry of this level (as itemActivated does for its id).
    void activate(QAction* entry);

Q_SIGNALS:
    void propertySelected(OxNumericProperty* property);
    void createProperty(const QString& groupPath);

public Q_SLOTS:
    void itemActivated(int id);

protected:
    // The top level, of no group.
    OxPropertyTreeSubMenu(QWidget* parent, const QString& name);
    void addGroupChain(OxPropertyGroup* first);

private:
    QString m_path;
    QList<OxNumericProperty*> m_properties;
    // A property entry's index in m_properties: its id alone may equal a
    // sub-menu's when a level lists more than 4096 properties.
    QHash<const QAction*, int> m_propertyEntries;
};
