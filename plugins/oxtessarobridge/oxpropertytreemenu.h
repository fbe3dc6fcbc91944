#pragma once

#include "oxpropertytreesubmenu.h"

#include <QPointer>

class OxElement;

// The numeric properties of one element as the tree of its property groups,
// with an entry for no property (the default name) and "Create..." on every
// level, which makes a new Float property through the creation dialog.
class OxPropertyTreeMenu : public OxPropertyTreeSubMenu {
    Q_OBJECT
public:
    OxPropertyTreeMenu(const QString& defaultName, OxElement* element, QWidget* parent, const QString& name);

    // `current` when the menu is dismissed or "Create..." cancelled; null for
    // the default name. A property made through "Create..." is new, unattached
    // and the caller's.
    OxNumericProperty* chooseProperty(const QPoint& pos, OxNumericProperty* current);

public Q_SLOTS:
    void setSelectedProperty(OxNumericProperty* property) { m_selected = property; }
    void doCreateProperty(const QString& groupPath);

private:
    QString m_defaultName;
    QPointer<OxElement> m_element;
    OxNumericProperty* m_selected = nullptr;
};
