/*
 * Fills a scrolling column with factory-made property widgets and records them in m_widgets, so
 * that clear deletes those and leaves the stretch that holds the rows at the top.
 */
#include "oxpropertylistview.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxproperty.h"
#include "oxpropertywgt.h"

#include <QVBoxLayout>

OxPropertyListView::OxPropertyListView(QWidget* parent, const QString& name)
    : QScrollArea(parent), m_column(new QWidget(this)), m_layout(new QVBoxLayout(m_column))
{
    setObjectName(name);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    setWidget(m_column);
    setWidgetResizable(true);
}

bool OxPropertyListView::addProperty(OxProperty* property)
{
    const OxClassFactory* factory = property && oxApp ? oxApp->findClassFactory(property->getWidgetClass()) : nullptr;
    QObject* made = factory ? factory->newInstance() : nullptr;
    auto* widget = qobject_cast<OxPropertyWgt*>(made);
    // The cast also fails when the factory made an object of another class, which is deleted here;
    // deleting null does nothing.
    if (!widget) {
        delete made;
        return false;
    }
    widget->setParent(m_column);
    widget->addProperty(property);
    // Above the closing stretch.
    m_layout->insertWidget(m_layout->count() - 1, widget);
    m_widgets.append(widget);
    return true;
}

void OxPropertyListView::clear()
{
    // Qt takes a deleted widget out of its parent and layout.
    qDeleteAll(m_widgets);
    m_widgets.clear();
}
