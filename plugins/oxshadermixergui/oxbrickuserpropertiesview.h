#pragma once

#include "oxpropertylistview.h"

#include <QPointer>
#include <QStringList>

class OxElement;
class OxPropertyWgt;
class QContextMenuEvent;

// The visible properties of the element whose brick networks are edited,
// in property order. A right click on a property offers to rename it or to
// move it to another property group.
class OxBrickUserPropertiesView : public OxPropertyListView {
    Q_OBJECT
public:
    explicit OxBrickUserPropertiesView(QWidget* parent = nullptr, const QString& name = QString());

    // Shows the element's properties and follows its changes; null shows nothing.
    void setElement(OxElement* element);
    // Appends the default property names of the element's kind not in the list yet.
    void reservedPropertyNames(QStringList& names) const;
    // Appends the element's property group paths not in the list yet.
    void propertyGroupPaths(QStringList& paths) const;

public Q_SLOTS:
    void updateProperties();
    void renameProperty();
    void regroupProperty();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The first property of the widget the menu runs for, or null.
    OxProperty* menuProperty() const;

    // The row the context menu runs for; null otherwise.
    QPointer<OxPropertyWgt> m_menuWidget;
    QPointer<OxElement> m_element;
};
