/*
 * Keeps the widgets of one class for reuse, since a list is rebuilt often. The first m_used
 * widgets are handed out and the rest are free; take moves that boundary up by one, and release
 * hides and empties the used ones and sets it back to zero.
 */
#include "oxpropertywgtpool.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfloatpropertywgt.h"
#include "oxintpropertywgt.h"
#include "oxlabelpropertywgt.h"

namespace {
// Shared by all pools, so the limit is logged once until resetLimitReport is called.
bool g_limitReported = false;
} // namespace

OxPropertyWgtPool::OxPropertyWgtPool(const QString& className)
    : m_className(className), m_factory(oxApp ? oxApp->findClassFactory(className) : nullptr)
{
    // Labels are built directly when no factory is registered for them.
    m_makesLabels = !m_factory && className == OxLabelPropertyWgt::widgetClassName();
}

void OxPropertyWgtPool::resetLimitReport()
{
    g_limitReported = false;
}

OxPropertyWgt* OxPropertyWgtPool::makeWidget() const
{
    if (m_makesLabels)
        return new OxLabelPropertyWgt(nullptr, QString());
    QObject* object = m_factory->newInstance();
    auto* widget = qobject_cast<OxPropertyWgt*>(object);
    if (!widget)
        delete object;
    return widget;
}

void OxPropertyWgtPool::applyMouseOver(OxPropertyWgt* widget) const
{
    if (auto* floatWidget = qobject_cast<OxFloatPropertyWgt*>(widget))
        floatWidget->setIsMouseOverSlider(m_mouseOverSliders);
    else if (auto* intWidget = qobject_cast<OxIntPropertyWgt*>(widget))
        intWidget->setIsMouseOverSlider(m_mouseOverSliders);
}

OxPropertyWgt* OxPropertyWgtPool::take(QObject* eventFilter)
{
    if (m_used < m_widgets.size()) {
        OxPropertyWgt* widget = m_widgets[m_used++];
        // Applied again on reuse, as the setting may have changed since the widget was made.
        applyMouseOver(widget);
        return widget;
    }
    if (!m_factory && !m_makesLabels)
        return nullptr;
    // Limits widgets made, not handed out, so a full pool can still reuse its own after release.
    if (m_widgets.size() >= kMaxWidgets) {
        if (!g_limitReported && oxApp)
            oxApp->log(QStringLiteral("Parameters list maximum size has been exceeded!"));
        g_limitReported = true;
        return nullptr;
    }
    OxPropertyWgt* widget = makeWidget();
    if (!widget)
        return nullptr;
    applyMouseOver(widget);
    widget->installEventFilter(eventFilter);
    m_widgets << widget;
    ++m_used;
    return widget;
}

void OxPropertyWgtPool::release()
{
    for (int i = 0; i < m_used; ++i) {
        OxPropertyWgt* widget = m_widgets[i];
        widget->hide();
        widget->removeAllProperties();
        widget->setSelected(false);
    }
    m_used = 0;
}
