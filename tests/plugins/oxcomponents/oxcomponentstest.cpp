/*
 * Sets up the properties pane in a shown main window and offers helpers to drop a pane and to send
 * a mouse press.
 */
#include "oxcomponentstest.h"

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxpropertiespane.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace oxtest {

void ComponentsTest::SetUp()
{
    oxtest::registerLinkedPlugin();
    showMainWindow();
    // A failed ASSERT inside showMainWindow() leaves only that function, so it has to be checked
    // here.
    if (HasFatalFailure())
        return;
    oxApp->getPaneMgr()->showPane(QStringLiteral("OxPropertiesPane"));
    pane = qobject_cast<OxPropertiesPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxPropertiesPane")));
    ASSERT_NE(pane, nullptr);
    settle();
}

void dropWindowPane(const QString& className)
{
    // Deleting null does nothing, so a missing pane is fine.
    delete oxApp->getPaneMgr()->findPane(className);
}

void pressOn(QWidget* widget, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPoint(2, 2)), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QCoreApplication::sendEvent(widget, &press);
}

} // namespace oxtest
