/*
 * Registers the plug-in before the window is shown, then looks up the pane.
 */
#include "strinderpanetest.h"

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxstrinderpane.h"
#include "oxtesthelpers.h"
#include "strindertest.h"

namespace oxtest {

void StrinderPaneTest::SetUp()
{
    oxtest::registerLinkedPlugin();
    showMainWindow();
    if (HasFatalFailure())
        return;
    findShownPane();
}

void StrinderPaneTest::findShownPane()
{
    oxApp->getPaneMgr()->showPane(QStringLiteral("OxStrinderPane"));
    pane = qobject_cast<OxStrinderPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxStrinderPane")));
    // A failed ASSERT leaves only this function, so a derived SetUp() has to ask HasFatalFailure()
    // before it uses the pane.
    ASSERT_NE(pane, nullptr);
    settle();
}

} // namespace oxtest
