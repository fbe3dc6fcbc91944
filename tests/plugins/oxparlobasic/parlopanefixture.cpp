#include "parlopanefixture.h"

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"
#include "oxquestions.h"

void ParloPaneFixture::SetUp()
{
    oxtest::registerLinkedPlugin();
    MainWindowTest::SetUp();
    if (HasFatalFailure())
        return;
    pane = qobject_cast<OxParloPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxParloPane")));
    ASSERT_NE(pane, nullptr);
    OxQuestions::reset();
}

void ParloPaneFixture::TearDown()
{
    OxQuestions::reset();
    MainWindowTest::TearDown();
}
