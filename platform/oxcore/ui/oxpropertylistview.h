#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QScrollArea>

class OxProperty;
class OxPropertyWgt;
class QVBoxLayout;

// A scrolling column of property widgets, one per added property, each made
// by the class name its property's getWidgetClass() gives.
class OXCORE_EXPORT OxPropertyListView : public QScrollArea {
    Q_OBJECT
public:
    explicit OxPropertyListView(QWidget* parent = nullptr, const QString& name = QString());

    // Appends a widget for the property; false when no widget class answers it.
    bool addProperty(OxProperty* property);
    // Removes and deletes every property widget.
    virtual void clear();
    QList<OxPropertyWgt*> getPropertyWidgets() const { return m_widgets; }

private:
    QWidget* m_column;
    QVBoxLayout* m_layout;
    QList<OxPropertyWgt*> m_widgets;
};
