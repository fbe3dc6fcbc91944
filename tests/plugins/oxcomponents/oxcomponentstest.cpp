#include "oxcomponentstest.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"
#include "oxpropertiespane.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

#include <QCoreApplication>
#include <QTest>

namespace oxtest {

void ComponentsTest::SetUp()
{
    static const bool registered = [] {
        registerPlugin(getPluginDefinition());
        return true;
    }();
    Q_UNUSED(registered);
    OxQuestions::setUnattended(true);
    oxApp->setRunning(true);
    window = oxApp->createInterface();
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    oxApp->getPaneMgr()->showPane(QStringLiteral("OxPropertiesPane"));
    pane = qobject_cast<OxPropertiesPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxPropertiesPane")));
    ASSERT_NE(pane, nullptr);
    settle();
}

void ComponentsTest::TearDown()
{
    oxApp->destroyInterface();
    oxScene->clear();
    oxUndoStack->clear();
    oxApp->setRunning(false);
    OxQuestions::reset();
}

void ComponentsTest::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace oxtest
