/*
 * Lets pending events through during long work, while a filter on the application object swallows
 * user input to the main window outside its progress widget. start() installs the filter and
 * finish() removes it. In between, pump() may be called as often as the work likes, since it
 * limits its own rate.
 */
#include "oxprogresspump.h"

#include "oxapp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

namespace {
// Often enough for a window that follows the mouse, seldom enough to cost the work little.
const int kDeliveryIntervalMs = 50;
const int kDeliveryBudgetMs = 20;
const char kProgressWidgetName[] = "OxProgressWgt";

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}
} // namespace

OxProgressPump::OxProgressPump(QWidget* window, QObject* parent) : QObject(parent), m_window(window) {}

OxProgressPump::~OxProgressPump()
{
    finish();
}

void OxProgressPump::start()
{
    if (m_active || !QCoreApplication::instance())
        return;
    m_active = true;
    // An invalid timer makes the pump() below deliver at once instead of waiting for the interval.
    m_sinceDelivery.invalidate();
    QCoreApplication::instance()->installEventFilter(this);
    pump();
}

void OxProgressPump::finish()
{
    if (!m_active)
        return;
    m_active = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void OxProgressPump::pump()
{
    // A handler run by processEvents() may report progress and come back here; m_delivering stops
    // that nesting.
    if (!m_active || m_delivering || !m_window || QThread::currentThread() != thread())
        return;
    if (m_sinceDelivery.isValid() && m_sinceDelivery.elapsed() < kDeliveryIntervalMs)
        return;
    m_delivering = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kDeliveryBudgetMs);
    m_delivering = false;
    // Timed from the end of the delivery: a call 49 ms later returns at once, one at 50 ms
    // delivers again.
    m_sinceDelivery.start();
}

bool OxProgressPump::isHeldBack(QObject* receiver) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !m_window || widget->window() != m_window)
        return false;
    // The walk includes the receiver itself, so the progress widget and its children keep their
    // input.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String(kProgressWidgetName))
            return false;
    return true;
}

bool OxProgressPump::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_active || !isUserInput(event->type()) || !isHeldBack(watched))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && oxApp)
        oxApp->cancelProgress();
    // Returning true consumes the event, so the widget never sees it, Escape included.
    return true;
}
