// A figure mix opened from a scene file, as a user meets it in the window.
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <cmath>
#include <memory>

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

// The largest distance of the forearm's vertices of `figure` from its axis,
// as the core evaluates it now.
float forearmRadius(const QString& figure)
{
    const OxNode* forearm = oxScene->findNode(figure)->findNodeChild(QStringLiteral("forearm"), true);
    const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*forearm, 0));
    float radius = 0.0f;
    for (int i = 0; i < mesh->getNumVertices(); ++i)
        radius = std::max(radius, std::hypot(mesh->getVertex(i).x, mesh->getVertex(i).z));
    return radius;
}

// A mix of two arms opened from a scene file: the user weights the mixed-in
// arm fully in the Parameters pane and the base arm takes its shape; the
// base's Smile dial then lifts the forearm by that arm's smile.
TEST_F(FigureMixerInTheWindow, weightingAMixedFigureReshapesTheBase)
{
    OxQuestions::reset();
    OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/fuzz/seeds/figuremixer/mix.kys"));
    triggerMenu(QStringLiteral("File/Open..."));
    auto* base = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("FigA")));
    ASSERT_NE(base, nullptr) << "File > Open of the mix";
    auto* figB = qobject_cast<OxFloatProperty*>(base->findProperty(QStringLiteral("FigB")));
    ASSERT_NE(figB, nullptr);
    EXPECT_NEAR(forearmRadius(QStringLiteral("FigA")), 2.5f, 1e-4f) << "half and half";
    oxScene->selectNode(base);
    ASSERT_NE(showPane(QStringLiteral("Parameters")), nullptr);
    screenshot(QStringLiteral("mix-opened"));

    typeInParameters(figB, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(figB->getValue(), 1.0f);
    EXPECT_NEAR(qobject_cast<OxFloatProperty*>(base->findProperty(QStringLiteral("FigA")))->getValue(), 0.0f, 1e-6f);
    EXPECT_NEAR(forearmRadius(QStringLiteral("FigA")), forearmRadius(QStringLiteral("FigB")), 1e-4f);
    screenshot(QStringLiteral("mix-figb"));

    OxNode* forearm = base->findNodeChild(QStringLiteral("forearm"), true);
    oxScene->selectNode(forearm);
    auto* smile = qobject_cast<OxFloatProperty*>(forearm->findProperty(QStringLiteral("Smile")));
    ASSERT_NE(smile, nullptr);
    typeInParameters(smile, QStringLiteral("1"));
    const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*forearm, 0));
    EXPECT_NEAR(mesh->getVertex(80).y, 20.0f + 1.0f, 1e-4f) << "FigB's smile at its full weight";
    screenshot(QStringLiteral("mix-smile"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
