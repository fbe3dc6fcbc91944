// A figure mix opened from a scene file, as a user meets it in the window.
#include "oxapplicationtest.h"

#include "oxfloatproperty.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

namespace {

using FigureMixerInTheWindow = oxtest::ApplicationTest;

// The base figure's hub keeps its three figure controls summing to one as
// the user sets one in the Parameters pane, and one Undo takes the change
// back from all three.
TEST_F(FigureMixerInTheWindow, settingAFigureControlRescalesTheOthersAndUndoRestoresAll)
{
    ASSERT_NE(menuAction(QStringLiteral("Edit/Figure Mixer...")), nullptr);
    ASSERT_NE(menuAction(QStringLiteral("Edit/Figure Mixer Freeze...")), nullptr);
    OxQuestions::reset();
    OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/fuzz/seeds/figuremixer/hub.kys"));
    triggerMenu(QStringLiteral("File/Open..."));
    auto* base = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Base")));
    ASSERT_NE(base, nullptr) << "File > Open of the mix";
    ASSERT_NE(base->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
    QList<OxFloatProperty*> controls;
    for (const char* name : {"A", "B", "C"}) {
        controls << qobject_cast<OxFloatProperty*>(base->findProperty(QLatin1String(name)));
        ASSERT_NE(controls.last(), nullptr) << name;
    }
    oxScene->selectNode(base);
    QWidget* pane = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(pane, nullptr);
    for (OxFloatProperty* control : qAsConst(controls)) {
        bool listed = false;
        for (OxPropertyWgt* row : pane->findChildren<OxPropertyWgt*>())
            listed |= row->isVisible() && row->getProperties().contains(control);
        EXPECT_TRUE(listed) << control->getLabel().toStdString();
    }
    screenshot(QStringLiteral("opened"));

    typeInParameters(controls[0], QStringLiteral("0.4"));
    EXPECT_FLOAT_EQ(controls[0]->getValue(), 0.4f);
    EXPECT_NEAR(controls[1]->getValue(), 0.3f, 1e-6f);
    EXPECT_NEAR(controls[2]->getValue(), 0.3f, 1e-6f);
    screenshot(QStringLiteral("set"));

    ASSERT_TRUE(oxUndoStack->canUndo());
    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    for (OxFloatProperty* control : qAsConst(controls))
        EXPECT_NEAR(control->getValue(), 1.0f / 3.0f, 1e-6f) << control->getName().toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
