#include "oxcomponentstest.h"

#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxpropertiespane.h"
#include "oxtesthelpers.h"

namespace oxtest {

void ComponentsTest::SetUp()
{
    static const bool registered = [] {
        registerPlugin(getPluginDefinition());
        return true;
    }();
    Q_UNUSED(registered);
    showMainWindow();
    if (HasFatalFailure())
        return;
    oxApp->getPaneMgr()->showPane(QStringLiteral("OxPropertiesPane"));
    pane = qobject_cast<OxPropertiesPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxPropertiesPane")));
    ASSERT_NE(pane, nullptr);
    settle();
}

} // namespace oxtest
