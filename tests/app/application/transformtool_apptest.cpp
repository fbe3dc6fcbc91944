// Bending a figure's forearm with the Parameters pane and the Transform tool,
// and deselecting, as a user does them in the window.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

class TransformToolInTheWindow : public oxtest::ApplicationTest {
protected:
    // The slider the Parameters pane shows for `property`; null when none.
    OxFloatSlider* parameterSlider(const OxProperty* property)
    {
        QWidget* pane = showPane(QStringLiteral("Parameters"));
        settle();
        for (OxPropertyWgt* widget : pane ? pane->findChildren<OxPropertyWgt*>() : QList<OxPropertyWgt*>())
            if (widget->isVisible() && widget->getProperties().contains(const_cast<OxProperty*>(property)))
                return widget->findChild<OxFloatSlider*>();
        return nullptr;
    }
    // Types `text` into the slider's edit field, as a click on its value opens it.
    static void typeInto(OxFloatSlider* slider, const QString& text)
    {
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, slider->textRect().center());
        auto* editor = slider->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "a click on the value opens its edit field";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The closed field goes as the event loop's next turn would take it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
    static float length(const OxVec3& v) { return v.length(); }
};

TEST_F(TransformToolInTheWindow, AForearmBendsAboutItsElbowAndDeselectingKeepsTheUndoHistory)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    OxBone* forearm = figure->findBone(QStringLiteral("lForeArm"));
    ASSERT_NE(forearm, nullptr);
    // The wrist: the forearm's end point, posed with it.
    auto wristPoint = [forearm] { return forearm->getWSTransform() * forearm->getEndPoint(); };
    const OxVec3 elbow = forearm->getWSPos();
    const float forearmLength = length(wristPoint() - elbow);
    ASSERT_GT(forearmLength, 0.0f);

    // Selected by a click on it.
    click(viewportPoint(forearm->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getNumSelectedNodes(), 1);
    ASSERT_EQ(oxScene->getPrimarySelection(), forearm) << "a click on the forearm selects it";

    // Bent forward through its Y Rotate field in the Parameters pane.
    OxFloatSlider* yRotate = parameterSlider(forearm->getYRotControl());
    ASSERT_NE(yRotate, nullptr) << "the Parameters pane shows the forearm's Y Rotate";
    const int before = oxUndoStack->count();
    typeInto(yRotate, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(forearm->getYRotControl()->getValue(), 30.0f);
    EXPECT_EQ(oxUndoStack->count(), before + 1) << "one undo step";
    EXPECT_LT(length(forearm->getWSPos() - elbow), 1e-3f) << "the elbow stays";
    EXPECT_NEAR(length(wristPoint() - forearm->getWSPos()), forearmLength, 1e-3f);
    screenshot(QStringLiteral("bent-with-parameters"));

    // Then swung with the Transform tool: a drag across the forearm near the wrist.
    triggerMenu(QStringLiteral("Tools/Transform"));
    const OxVec3 wrist = wristPoint();
    const float rotations[] = {forearm->getXRotControl()->getValue(), forearm->getYRotControl()->getValue(),
                               forearm->getZRotControl()->getValue()};
    const QPoint elbowOnScreen = viewportPoint(elbow);
    const QPoint from = viewportPoint(elbow + (wrist - elbow) * 0.75f);
    const QPointF along = QPointF(from - elbowOnScreen) / std::hypot(from.x() - elbowOnScreen.x(), from.y() - elbowOnScreen.y());
    const QPoint to = from + QPointF(-along.y() * 40.0, along.x() * 40.0).toPoint();
    const int steps = oxUndoStack->count();
    drag(from, to);
    EXPECT_EQ(oxScene->getPrimarySelection(), forearm);
    EXPECT_LT(length(forearm->getWSPos() - elbow), 1e-3f) << "the elbow stays where it is";
    EXPECT_NEAR(length(wristPoint() - forearm->getWSPos()), forearmLength, 1e-3f) << "the elbow does not stretch";
    EXPECT_GT(length(wristPoint() - wrist), 1.0e-3f * forearmLength) << "the wrist moved with the mouse";
    for (OxFloatProperty* translation : {forearm->getXPosControl(), forearm->getYPosControl(), forearm->getZPosControl()})
        EXPECT_EQ(translation->getValue(), 0.0f) << "no translation of a bone";
    EXPECT_EQ(oxUndoStack->count(), steps + 1) << "one undo step for the drag";
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Rotate ") + forearm->getLabel());
    screenshot(QStringLiteral("turned-with-the-transform-tool"));

    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    EXPECT_FLOAT_EQ(forearm->getXRotControl()->getValue(), rotations[0]);
    EXPECT_FLOAT_EQ(forearm->getYRotControl()->getValue(), rotations[1]);
    EXPECT_FLOAT_EQ(forearm->getZRotControl()->getValue(), rotations[2]);
    EXPECT_LT(length(wristPoint() - wrist), 1e-3f) << "undo puts the wrist back";

    // Deselecting (Escape, a click on empty space) leaves the history as it is.
    const int count = oxUndoStack->count();
    ASSERT_TRUE(oxUndoStack->canRedo());
    pressKeys(QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0) << "Escape deselects";
    click(viewportPoint(forearm->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), forearm);
    click(QPoint(5, viewport()->height() - 5));
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0) << "a click on empty space deselects";
    EXPECT_EQ(oxUndoStack->count(), count);
    EXPECT_TRUE(oxUndoStack->canRedo()) << "the turn can still be redone";
    triggerMenu(QStringLiteral("Edit/Redo ") + oxUndoStack->getRedoCaption());
    EXPECT_GT(length(wristPoint() - wrist), 1.0e-3f * forearmLength);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
