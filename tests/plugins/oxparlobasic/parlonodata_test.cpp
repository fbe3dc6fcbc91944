/*
 * Checks the lip-sync pane when its data is missing: the failure reaches the log, the pane is
 * still built, its figure map is empty, and looking up a configuration falls back to a question.
 */
#include <QPushButton>
#include <gtest/gtest.h>

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"

namespace {

// This program's application has a plug-ins folder without the lip-sync data.
const bool g_stageChosen = qputenv("NUVORA_STAGE", QByteArray(PARLO_NODATA_STAGE));

class ParloNoDataTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The variable is set during static initialization, so before main(); false here means
        // that qputenv failed and the plug-ins folder would be the wrong one.
        ASSERT_TRUE(g_stageChosen);
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
    }
};

TEST_F(ParloNoDataTest, AMissingDataFolderIsLoggedAndThePaneStillBuilt)
{
    auto* pane = qobject_cast<OxParloPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxParloPane")));
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton")), nullptr);
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Parlo TalkBack initialization error: ")));
    EXPECT_TRUE(pane->figureMap().isEmpty());
    // Without a figure map every lookup asks.
    OxQuestions::queueChoice(1);
    // Answer 1 picks the default configuration, even for a null figure.
    EXPECT_EQ(pane->findConfigFileForFigure(nullptr), pane->getConfigurationFolder() + QStringLiteral("default.lsc"));
}

} // namespace
