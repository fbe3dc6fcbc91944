/*
 * Registers the plug-in's classes before the main window is set up, then calls arrange() only if
 * no fatal failure occurred.
 */
#include "kinetrawindowtest.h"

#include "kinetra.h"
#include "kinetratestfigure.h"
#include "oxapp.h"
#include "oxpanemgr.h"

namespace oxtest {

void KinetraWindowTest::SetUp()
{
    registerKinetraPlugin();
    MainWindowTest::SetUp();
    if (HasFatalFailure())
        return;
    arrange();
}

Kinetra* KinetraWindowTest::kinetraPane()
{
    return qobject_cast<Kinetra*>(oxApp->getPaneMgr()->findPane(QStringLiteral("Kinetra")));
}

} // namespace oxtest
