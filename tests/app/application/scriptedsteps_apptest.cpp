// The Steps pane as a user meets it: a script adds the steps, the pane is
// opened from its Window entry, a click on "Import Figure" runs its script
// and the figure shows; a pick in the viewport runs the selection script once.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"

#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QScriptEngine>
#include <QTest>

namespace {

// Checks what the Steps and Library panes show and what a step or a pick in the viewport sets off.
// The first test writes three scripts: a setup script, run through importFile(), fills the pane
// and names the other two by path; a click on a step runs the importer, and a pick runs the
// selection script. That last one leaves its results in global script variables, which the test
// reads through global(). The empty-pane tests use shownHint(), which reports the label's text
// when it is not as expected.
class ScriptedStepsInTheWindow : public oxtest::ApplicationTest {
protected:
    static QScriptValue global() { return oxApp->getScriptEngine()->globalObject(); }
    // The hint label `name` of an empty pane, when it shows and names `place`; null otherwise.
    static QLabel* shownHint(const QWidget* pane, const char* name, const char* place)
    {
        auto* hint = pane->findChild<QLabel*>(QLatin1String(name));
        // The null test comes first, as the label may not exist. isVisible() is also false when a
        // parent widget is hidden, so the pane itself has to be on show.
        const bool shown = hint && hint->isVisible() && hint->text().contains(QLatin1String(place));
        // ASSERT cannot be used in a function that returns a value; the failure is recorded here
        // and callers stop on the null.
        EXPECT_TRUE(shown) << name << ": " << (hint ? hint->text().toStdString() : std::string("none"));
        return shown ? hint : nullptr;
    }
};

TEST_F(ScriptedStepsInTheWindow, AStepImportsTheFigureAndAPickRunsTheSelectionScriptOnce)
{
    OxTestFolder folder;
    // The source folder is pasted into the script when the test is compiled. A result other than 0
    // is thrown as an error, so a failed import does not pass in silence.
    const QString importer = folder.write(QStringLiteral("import-figure.kya"),
                                          QByteArray("if (oxApp.getImportMgr().importFile(\"" NUVORA_SOURCE_DIR
                                                     "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2\") != 0)\n"
                                                     "    throw new Error(oxApp.getImportMgr().getLastError());\n"));
    // The typeof test is needed on the first run, when reading an undeclared `selections` would
    // throw; it then counts from 0 to 1. The name is kept to show which node the script saw.
    const QString selected =
        folder.write(QStringLiteral("selected.kya"), "selections = (typeof selections == 'number' ? selections : 0) + 1;\n"
                                                     "selectedName = Node ? Node.getName() : 'none';\n");
    // Both paths go in through one arg() call, so a path that itself contains "%2" is not filled
    // in a second time. Steps already in the pane are cleared before the new ones are added.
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
    // The button's object name is "btn_" followed by the step's label, spaces included.
    auto* step = pane->findChild<QPushButton*>(QStringLiteral("btn_Import Figure"));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->isVisible());
    screenshot(QStringLiteral("steps"));
    QTest::mouseClick(step, Qt::LeftButton);
    settle();
    ASSERT_EQ(oxScene->getNumSkeletons(), 1);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    // The view is framed before the chest's position is turned into a click point; moving the
    // camera afterwards would make that point wrong.
    viewport()->frameCamera();
    settle();
    QImage shown;
    // The condition and the expectation after it share the limit of 0.005, half a percent. Change
    // them together: a higher limit in the expectation alone could fail on a picture taken too
    // soon.
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown,
                                [](const QImage& image) { return oxtest::sampleShirtShare(image) >= 0.005; });
    EXPECT_GE(oxtest::sampleShirtShare(shown), 0.005) << "the imported figure shows in its blue shirt";
    screenshot(QStringLiteral("imported"));

    // Drops whatever was counted during setup and import, so that one pick must give exactly 1 and
    // a script run twice would show as 2.
    global().setProperty(QStringLiteral("selections"), 0);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    settle();
    ASSERT_NE(oxScene->getPrimarySelection(), nullptr);
    EXPECT_EQ(global().property(QStringLiteral("selections")).toInt32(), 1);
    EXPECT_EQ(global().property(QStringLiteral("selectedName")).toString(), oxScene->getPrimarySelection()->getName());
}

// Without steps the pane tells how to get some; a step with a long label
// stays within the pane's right edge, at the dock's width and a narrow one.
TEST_F(ScriptedStepsInTheWindow, AnEmptyPaneTellsHowToFillItAndStepsStayInside)
{
    ASSERT_NE(showPane(QStringLiteral("Steps")), nullptr);
    // Found again by class name, because showPane() gives a plain QWidget and the dock is needed
    // further down.
    OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxScriptedStepsPane"));
    ASSERT_NE(pane, nullptr);
    // invokeMethod() returns false when no such method can be called, so renaming it fails here
    // instead of doing nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(pane, "clearAllSteps"));
    settle();
    QLabel* hint = shownHint(pane, "StepsHint", "Window > Layouts");
    ASSERT_NE(hint, nullptr);
    screenshot(QStringLiteral("empty"));

    // The step is never clicked, so no script "a.kya" has to exist.
    ASSERT_TRUE(QMetaObject::invokeMethod(pane, "addStep", Q_ARG(QString, QStringLiteral("Pose the Figure for Rendering")),
                                          Q_ARG(QString, QStringLiteral("a.kya"))));
    settle();
    // The label has to survive being hidden, since the pointer found earlier is used again.
    EXPECT_FALSE(hint->isVisible());
    auto* step = pane->findChild<QPushButton*>(QStringLiteral("btn_Pose the Figure for Rendering"));
    ASSERT_NE(step, nullptr);
    QDockWidget* dock = pane->getDock();
    ASSERT_NE(dock, nullptr);
    // The list is built before the first pass, so the dock's own width is taken before any
    // resizing.
    for (int width : {dock->width(), 160}) {
        window->resizeDocks({dock}, {width}, Qt::Horizontal);
        settle();
        // The button's rectangle is moved into the dock's coordinates. A dock 160 wide has its
        // right edge at 159, and a button ending exactly there still counts as inside.
        const QRect shown(step->mapTo(dock, QPoint(0, 0)), step->size());
        EXPECT_TRUE(dock->rect().contains(shown)) << width << ": " << shown.right() << " past " << dock->rect().right();
    }
    screenshot(QStringLiteral("one-step"));
    // Leaves no step behind in the pane.
    ASSERT_TRUE(QMetaObject::invokeMethod(pane, "clearAllSteps"));
}

// The Library pane opened from the Window menu before any folder tells how
// to fill it.
TEST_F(ScriptedStepsInTheWindow, AnEmptyLibraryTellsHowToFillIt)
{
    QWidget* pane = showPane(QStringLiteral("Library"));
    ASSERT_NE(pane, nullptr);
    settle();
    EXPECT_NE(shownHint(pane, "OxLibraryHint", "File > Import"), nullptr);
    screenshot(QStringLiteral("library"));
}

} // namespace
