/*
 * Keeps the 3-D view and at most one replacement view in a stacked layout, and switches which of
 * them is current.
 */
#include "oxviewport.h"

#include "ox3dviewport.h"
#include "oxview.h"

#include <QStackedLayout>

OxViewport::OxViewport(OxViewportMgr* manager, const QString& name, QWidget* parent)
    : QWidget(parent), m_3dViewport(new Ox3DViewport(manager)), m_stack(new QStackedLayout(this))
{
    setObjectName(name);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_3dViewport);
}

OxViewport::~OxViewport() = default;

void OxViewport::setView(OxView* view)
{
    if (view == m_view)
        return;
    delete m_view;
    m_view = view;
    if (!view) {
        m_stack->setCurrentWidget(m_3dViewport);
        return;
    }
    // QStackedLayout can only make a widget current that it already holds.
    m_stack->addWidget(view);
    view->prepare();
    m_stack->setCurrentWidget(view);
}
