// Bending a figure's forearm with the Parameters pane and the Transform tool,
// and deselecting; moving and turning a prop with the tool's handles, as a
// user does them in the window.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtransformtool.h"
#include "oxundostack.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtMath>
#include <cmath>

namespace {

// Drives the window through menus, panes and the mouse, then checks the scene's nodes and the undo
// stack behind them. The fixture's helpers find and fill a slider of the Parameters pane, measure
// the tool's handles in world units and make a prop through its dialog. Both tests select by a
// click before they start the tool, and take a reference (a position, rotations, a step count)
// just before the action it is compared with. Undo menu paths contain the current caption, so they
// are built from oxUndoStack when they are triggered.
class TransformToolInTheWindow : public oxtest::ApplicationTest {
protected:
    // The slider the Parameters pane shows for `property`; null when none.
    OxFloatSlider* parameterSlider(const OxProperty* property)
    {
        QWidget* pane = showPane(QStringLiteral("Parameters"));
        settle();
        // A null pane gives an empty list, so the result is null and no pointer is followed. One
        // widget can stand for several properties, hence contains(). The const_cast only makes the
        // pointer fit the list's element type; nothing is written through it.
        for (OxPropertyWgt* widget : pane ? pane->findChildren<OxPropertyWgt*>() : QList<OxPropertyWgt*>())
            if (widget->isVisible() && widget->getProperties().contains(const_cast<OxProperty*>(property)))
                return widget->findChild<OxFloatSlider*>();
        return nullptr;
    }
    // Types `text` into the slider's edit field, as a click on its value opens it.
    static void typeInto(OxFloatSlider* slider, const QString& text)
    {
        // The edit field is looked up only after the click, because the click is what opens it.
        // selectAll() makes the typed text replace whatever the field holds instead of being
        // inserted into it, and Return commits it. The ASSERT in between leaves only this helper,
        // so the caller goes on and its own checks on the value have to fail.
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
    // The world length the tool's handles have at `point`: their size in
    // pixels across the view there.
    float handleLength(const OxVec3& point) const
    {
        // The point is projected to the window, moved kHandlePixels sideways and unprojected
        // again. Keeping window.z() puts both points at the same depth, so their distance is the
        // length across the view. The float casts avoid integer division: a viewport of 800 by 600
        // has the ratio 1.33, not 1. The result holds for the present camera only.
        const OxViewCamera& camera = viewport()->getCamera();
        const QMatrix4x4 view = camera.getViewMatrix();
        const QMatrix4x4 projection = camera.getProjectionMatrix(float(viewport()->width()) / float(viewport()->height()));
        const QVector3D world(point.x, point.y, point.z);
        const QVector3D window = world.project(view, projection, viewport()->rect());
        const QVector3D aside(window.x() + OxTransformTool::kHandlePixels, window.y(), window.z());
        return (aside.unproject(view, projection, viewport()->rect()) - world).length();
    }
    // A new primitive, as Create > New Primitive... with the dialog's own choice makes it.
    OxNode* newPrimitive()
    {
        const auto isPrimitiveDialog = [](QWidget* widget) {
            return widget->objectName() == QLatin1String("Primitives") && qobject_cast<QDialog*>(widget);
        };
        const auto accept = [](QWidget* dialog) {
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        // The new node is taken to be the last in the scene. With 3 nodes before and 4 after,
        // getNode(3) is returned; if the dialog was accepted but the count did not grow, the
        // result is null.
        const int before = oxScene->getNumNodes();
        // The menu call is handed over as a function because a modal dialog holds up its caller
        // until it closes, so the answer has to be ready before the menu is triggered.
        if (!oxtest::answerModalDialog(isPrimitiveDialog, accept,
                                       [&] { triggerMenu(QStringLiteral("Create/New Primitive...")); }))
            return nullptr;
        return oxScene->getNumNodes() > before ? oxScene->getNode(oxScene->getNumNodes() - 1) : nullptr;
    }
};

TEST_F(TransformToolInTheWindow, AForearmBendsAboutItsElbowAndDeselectingKeepsTheUndoHistory)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    OxBone* forearm = figure->findBone(QStringLiteral("lForeArm"));
    ASSERT_NE(forearm, nullptr);
    // The wrist: the forearm's end point, posed with it.
    auto wristPoint = [forearm] { return forearm->getWSTransform() * forearm->getEndPoint(); };
    // A copy of the position before any bending, and the fixed point for every later check. The
    // lambda above works the wrist out anew at each call, so it follows the pose.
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
    // Counted after the selecting click and the opening of the pane, so only the typed value can
    // account for the one new step.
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
    // The pose after the typed value, with Y at 30. Undoing the drag must come back to this pose
    // and not to the unbent arm.
    const float rotations[] = {forearm->getXRotControl()->getValue(), forearm->getYRotControl()->getValue(),
                               forearm->getZRotControl()->getValue()};
    const QPoint elbowOnScreen = viewportPoint(elbow);
    // Three quarters of the way from elbow to wrist: still on the forearm, yet far enough from the
    // elbow for a sideways drag to turn it clearly.
    const QPoint from = viewportPoint(elbow + (wrist - elbow) * 0.75f);
    // The unit direction from the elbow to the grabbed point on the screen. Swapping its parts and
    // negating one gives the perpendicular: for (1, 0) the drag goes by (0, 40), forty pixels
    // down. The two screen points must differ, or the division would be by zero.
    const QPointF along = QPointF(from - elbowOnScreen) / std::hypot(from.x() - elbowOnScreen.x(), from.y() - elbowOnScreen.y());
    const QPoint to = from + QPointF(-along.y() * 40.0, along.x() * 40.0).toPoint();
    const int steps = oxUndoStack->count();
    drag(from, to);
    EXPECT_EQ(oxScene->getPrimarySelection(), forearm);
    EXPECT_LT(length(forearm->getWSPos() - elbow), 1e-3f) << "the elbow stays where it is";
    EXPECT_NEAR(length(wristPoint() - forearm->getWSPos()), forearmLength, 1e-3f) << "the elbow does not stretch";
    EXPECT_GT(length(wristPoint() - wrist), 1.0e-3f * forearmLength) << "the wrist moved with the mouse";
    // Compared exactly, without a tolerance: the drag must be expressed in rotations alone, and
    // even a tiny shift written to a position control fails here.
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
    // The undone drag is the step that can be redone. A new step pushed after an undo commonly
    // replaces the undone one, so the count alone could stay the same; canRedo() is therefore
    // checked as well.
    ASSERT_TRUE(oxUndoStack->canRedo());
    pressKeys(QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0) << "Escape deselects";
    // Selected again, so that the click on empty space has something to deselect. The bounding box
    // is read afresh because the arm is bent by now.
    click(viewportPoint(forearm->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), forearm);
    // Five pixels in from the lower left corner, which has to be clear of the figure in this view.
    click(QPoint(5, viewport()->height() - 5));
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0) << "a click on empty space deselects";
    EXPECT_EQ(oxUndoStack->count(), count);
    EXPECT_TRUE(oxUndoStack->canRedo()) << "the turn can still be redone";
    triggerMenu(QStringLiteral("Edit/Redo ") + oxUndoStack->getRedoCaption());
    EXPECT_GT(length(wristPoint() - wrist), 1.0e-3f * forearmLength);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

TEST_F(TransformToolInTheWindow, APropMovesAlongTheArrowAndTurnsOnTheRingItIsDraggedBy)
{
    OxNode* prop = newPrimitive();
    ASSERT_NE(prop, nullptr) << "Create > New Primitive... adds a prop";
    // Framing comes before any measuring, since the screen points and the handle length below
    // depend on the camera.
    viewport()->frameCamera();
    settle();
    click(viewportPoint(prop->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), prop) << "a click on the prop selects it";
    triggerMenu(QStringLiteral("Tools/Transform"));
    screenshot(QStringLiteral("move-handles"));

    // Halfway along the X arrow, dragged along it and aside.
    const OxVec3 origin = prop->getWSPos();
    const float handle = handleLength(origin);
    // The grab point lies at 0.6 of the handle's length from the origin.
    const QPoint onArrow = viewportPoint(origin + OxVec3(0.6f * handle, 0, 0));
    // Asserted before the drag, because a press that misses the arrow would not test the arrow at
    // all.
    ASSERT_EQ(viewport()->pickOnGizmo(onArrow), int(OxTransformTool::XArrow)) << "the X arrow is drawn and can be grabbed";
    // On the screen this is the way from 0.6 to 1.0 of the handle, so the pull along X is worth
    // about 0.4 handle; the check below asks for more than 0.2. Half of that way is added at a
    // right angle: for (40, 0) the drag is (40, 20), and the sideways part must not reach Y or Z.
    const QPoint along = viewportPoint(origin + OxVec3(handle, 0, 0)) - onArrow;
    const int steps = oxUndoStack->count();
    drag(onArrow, onArrow + along + QPoint(-along.y(), along.x()) / 2);
    EXPECT_GT(prop->getXPosControl()->getValue(), origin.x + 0.2f * handle) << "the prop follows the arrow";
    EXPECT_FLOAT_EQ(prop->getYPosControl()->getValue(), origin.y) << "and moves along X only";
    EXPECT_FLOAT_EQ(prop->getZPosControl()->getValue(), origin.z);
    EXPECT_EQ(oxUndoStack->count(), steps + 1) << "one undo step for the drag";
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Move ") + prop->getLabel());
    screenshot(QStringLiteral("moved-along-x"));
    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    EXPECT_FLOAT_EQ(prop->getXPosControl()->getValue(), origin.x) << "Undo puts the prop back";

    // "Rotate" in the Tool pane: rings instead of arrows; the Y ring turns the prop about Y.
    QWidget* pane = showPane(QStringLiteral("Tool"));
    ASSERT_NE(pane, nullptr);
    QRadioButton* rotate = nullptr;
    // Only a visible button counts. The loop does not stop at a match, so the last visible one
    // would be used if there were several.
    for (QRadioButton* button : pane->findChildren<QRadioButton*>())
        if (button->text() == QLatin1String("Rotate") && button->isVisible())
            rotate = button;
    ASSERT_NE(rotate, nullptr) << "the Tool pane offers the Rotate mode";
    rotate->click();
    settle();
    screenshot(QStringLiteral("rotate-handles"));
    // Undo has put the prop back at its origin, so this is the very pixel where the arrow was
    // picked before.
    EXPECT_NE(viewport()->pickOnGizmo(onArrow), int(OxTransformTool::XArrow));
    // A point on a circle of radius `handle` around the origin in the XZ plane, measured from X
    // towards Z. At 45 degrees it lies about 0.71 handle along both axes.
    const auto onYRing = [&](float degrees) {
        const float radians = qDegreesToRadians(degrees);
        return viewportPoint(origin + OxVec3(std::cos(radians) * handle, 0, std::sin(radians) * handle));
    };
    ASSERT_EQ(viewport()->pickOnGizmo(onYRing(45.0f)), int(OxTransformTool::YRing));
    drag(onYRing(45.0f), onYRing(80.0f));
    // From 45 to 80 degrees is a turn of 35. The sign is left out by fabs(), and the 3 degrees of
    // tolerance take up the rounding of both ends to whole pixels.
    EXPECT_NEAR(std::fabs(prop->getYRotControl()->getValue()), 35.0f, 3.0f) << "the prop turns with the mouse";
    EXPECT_NEAR(prop->getXRotControl()->getValue(), 0.0f, 0.01f) << "about Y only";
    EXPECT_NEAR(prop->getZRotControl()->getValue(), 0.0f, 0.01f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Rotate ") + prop->getLabel());
    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    EXPECT_FLOAT_EQ(prop->getYRotControl()->getValue(), 0.0f);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
