// The Steps pane as a user meets it: a script adds the steps, the pane is
// opened from its Window entry, a click on "Import Figure" runs its script
// and the figure shows; a pick in the viewport runs the selection script once.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxmainwindow.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"

#include <QPushButton>
#include <QScriptEngine>
#include <QTest>

namespace {

class ScriptedStepsInTheWindow : public oxtest::ApplicationTest {
protected:
    static QScriptValue global() { return oxApp->getScriptEngine()->globalObject(); }
};

TEST_F(ScriptedStepsInTheWindow, AStepImportsTheFigureAndAPickRunsTheSelectionScriptOnce)
{
    OxTestFolder folder;
    const QString importer = folder.write(QStringLiteral("import-figure.kya"),
                                          QByteArray("if (oxApp.getImportMgr().importFile(\"" NUVORA_SOURCE_DIR
                                                     "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2\") != 0)\n"
                                                     "    throw new Error(oxApp.getImportMgr().getLastError());\n"));
    const QString selected =
        folder.write(QStringLiteral("selected.kya"), "selections = (typeof selections == 'number' ? selections : 0) + 1;\n"
                                                     "selectedName = Node ? Node.getName() : 'none';\n");
    const QString setup = folder.write(QStringLiteral("steps.kya"),
                                       QStringLiteral("var steps = MainWindow.getPaneMgr().findPane('OxScriptedStepsPane');\n"
                                                      "steps.clearAllSteps();\n"
                                                      "steps.addStep('Import Figure', '%1');\n"
                                                      "steps.addStep('Say Hello', 'hello = 1', 1, true);\n"
                                                      "steps.setSelectionChangeScript('%2');\n")
                                           .arg(importer, selected)
                                           .toUtf8());
    importFile(setup);

    QWidget* pane = showPane(QStringLiteral("Steps"));
    ASSERT_NE(pane, nullptr);
    auto* step = pane->findChild<QPushButton*>(QStringLiteral("btn_Import Figure"));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->isVisible());
    screenshot(QStringLiteral("steps"));
    QTest::mouseClick(step, Qt::LeftButton);
    settle();
    ASSERT_EQ(oxScene->getNumSkeletons(), 1);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    viewport()->frameCamera();
    settle();
    QImage shown;
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown,
                                [](const QImage& image) { return oxtest::sampleShirtShare(image) >= 0.005; });
    EXPECT_GE(oxtest::sampleShirtShare(shown), 0.005) << "the imported figure shows in its blue shirt";
    screenshot(QStringLiteral("imported"));

    global().setProperty(QStringLiteral("selections"), 0);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    settle();
    ASSERT_NE(oxScene->getPrimarySelection(), nullptr);
    EXPECT_EQ(global().property(QStringLiteral("selections")).toInt32(), 1);
    EXPECT_EQ(global().property(QStringLiteral("selectedName")).toString(), oxScene->getPrimarySelection()->getName());
}

} // namespace
