// The spline editor under the test display: its picture, picking, the mouse
// edits and the dialog's undo, cancel and closing.
#include "oxnaturalspline.h"
#include "oxq3buttongroup.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsplinedialog.h"
#include "oxsplineview.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"
#include "warpentestscene.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture that gives each test a scene with one deformer, "Bend", and a shown dialog editing its
// zone's spline. Tests work in scene coordinates: pixelOf() turns them into widget pixels, and
// press(), drag() and release() deliver them to the view as mouse events. The results are then
// read back from spline(), which is the zone's own spline and not a copy.
class SplineEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        m_warpen = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3(0, 0.5f, 0));
        // Becomes point 1, between the end points at (0, 1) and (1, 0), which the tests address as
        // 0 and 2.
        spline().insertPoint(0.5f, 0.3f);
        open();
    }
    void TearDown() override
    {
        // The pointer is null if the dialog has already been destroyed, and deleting null does
        // nothing. The dialog goes before the scene that owns the zone it edits.
        delete m_dialog.data();
        oxScene->clear();
    }

    void open()
    {
        m_dialog = new OxSplineDialog;
        m_dialog->resize(420, 320);
        m_dialog->show();
        // A failed ASSERT here returns from open() alone, not from the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.data()));
        // Draws a frame at once, so that the tests don't depend on when the event loop gets round
        // to painting.
        view()->updateGL();
    }
    OxNaturalSpline& spline() { return m_warpen->getZone()->getSpline(); }
    OxSplineView* view() const { return m_dialog->getView(); }

    // The widget pixel that shows scene point (x, y).
    QPoint pixelOf(float x, float y) const
    {
        // The picture reaches 0.01 beyond the view's range at both ends. With a range of 0 to 1, y
        // = 0.5 lies (1.01 - 0.5) / 1.02 = half way down the widget. Rows count downwards, hence
        // top minus y.
        const float top = view()->getYMax() + 0.01f;
        const float bottom = view()->getYMin() - 0.01f;
        return QPoint(qRound(x * float(view()->width())), qRound((top - y) / (top - bottom) * float(view()->height())));
    }
    // sendEvent() delivers before it returns, so a test can check the spline on the next line and
    // the event can live on the stack.
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
    void press(const QPoint& at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    // A move names no button of its own; the held left button is what makes it a drag.
    void drag(const QPoint& at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    // By the time of a release the button is no longer among those held.
    void release(const QPoint& at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void click(const QPoint& at)
    {
        press(at);
        release(at);
    }
    // The mode values double as button ids in the group, so the mode is changed the way a user
    // would change it.
    void chooseMode(int mode) { m_dialog->getActionGroup()->button(mode)->click(); }

    OxWarpen* m_warpen = nullptr;
    // Turns null by itself when the dialog is deleted, which TearDown() and the closing test
    // depend on.
    QPointer<OxSplineDialog> m_dialog;
};

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 120 && qGreen(pixel) < 120;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

bool isGrey(QRgb pixel)
{
    // The channels must lie within 12 of each other, and the limits 90 and 235 shut out black and
    // white.
    return qAbs(qRed(pixel) - qGreen(pixel)) < 12 && qAbs(qRed(pixel) - qBlue(pixel)) < 12 && qRed(pixel) > 90 &&
           qRed(pixel) < 235;
}

// Whether a pixel within two rows of `row` in `column` passes `test`.
bool nearRow(const QImage& image, int column, int row, const std::function<bool(QRgb)>& test)
{
    // Rows outside the image are skipped: for row 0 just rows 0 to 2 are looked at.
    for (int y = row - 2; y <= row + 2; ++y)
        if (image.rect().contains(column, y) && test(image.pixel(column, y)))
            return true;
    return false;
}

} // namespace

TEST_F(SplineEditor, DrawsTheCurveThePointsAndTheGrid)
{
    EXPECT_EQ(m_dialog->objectName(), QStringLiteral("Spline Editor"));
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Warpen Spline Editor"));
    EXPECT_EQ(m_dialog->getZone(), m_warpen->getZone());
    EXPECT_EQ(view()->getSpline(), &spline());
    // Selecting the middle point makes it red, while the unselected end point checked further down
    // stays blue.
    click(pixelOf(0.5f, 0.3f));
    EXPECT_EQ(view()->getSelected(), 1);
    const QImage image = view()->grabFrameBuffer();
    // The dialog as shown: a widget grab leaves the OpenGL view out.
    QImage dialog = m_dialog->grab().toImage();
    // The temporary painter ends with this statement, so the image is complete before it is saved.
    QPainter(&dialog).drawImage(view()->mapTo(m_dialog.data(), QPoint(0, 0)), image);
    oxtest::saveArtefact(dialog, QStringLiteral("SplineEditor.three-points.png"));
    for (float x : {0.2f, 0.35f, 0.65f, 0.8f}) {
        const QPoint at = pixelOf(x, spline().getValue(x));
        EXPECT_TRUE(nearRow(image, at.x(), at.y(), isBlue)) << "curve at x = " << x;
    }
    EXPECT_TRUE(isRed(image.pixel(pixelOf(0.5f, 0.3f))));
    // x = 1 maps to the column just past the last one, so the sample is taken two pixels to the
    // left.
    EXPECT_TRUE(isBlue(image.pixel(pixelOf(1.0f, 0.0f) - QPoint(2, 0))));
    // A vertical grid line at x = 0.3, dashed: some of its pixels are grey.
    const int column = pixelOf(0.3f, 0).x();
    int grey = 0;
    // Larger y means a smaller row, so this runs down from 0.95 to 0.6. The neighbouring columns
    // count too, in case rounding puts the line one pixel aside.
    for (int y = pixelOf(0, 0.95f).y(); y < pixelOf(0, 0.6f).y(); ++y)
        grey +=
            isGrey(image.pixel(column - 1, y)) || isGrey(image.pixel(column, y)) || isGrey(image.pixel(column + 1, y)) ? 1 : 0;
    EXPECT_GT(grey, 5);
}

TEST_F(SplineEditor, PicksThePointUnderTheCursor)
{
    EXPECT_EQ(view()->pickPoint(pixelOf(0.5f, 0.3f)), 1);
    EXPECT_EQ(view()->pickPoint(pixelOf(0.0f, 1.0f) + QPoint(2, 2)), 0);
    EXPECT_EQ(view()->pickPoint(pixelOf(0.3f, 0.8f)), -1);
    // A position outside the widget picks nothing.
    EXPECT_EQ(view()->pickPoint(QPoint(-5, 10)), -1);
}

TEST_F(SplineEditor, InsertsOnlyInsideZeroToOne)
{
    chooseMode(OxSplineView::InsertMode);
    // The top row stands for y = 1.01 and the bottom one for just under 0 in a view more than 102
    // pixels high, so both clicks fall in the margin and add no point.
    click(QPoint(pixelOf(0.3f, 0).x(), 0));
    click(QPoint(pixelOf(0.3f, 0).x(), view()->height() - 1));
    EXPECT_EQ(spline().getNumPoints(), 3);
    click(pixelOf(0.25f, 0.6f));
    ASSERT_EQ(spline().getNumPoints(), 4);
    EXPECT_NEAR(spline().getX(1), 0.25f, 0.01f);
    EXPECT_NEAR(spline().getY(1), 0.6f, 0.01f);
}

TEST_F(SplineEditor, DragsStopAtTheLastPlaceInsideAndKeepX)
{
    press(pixelOf(0.5f, 0.3f));
    drag(pixelOf(0.5f, 0.8f));
    // Row 0 is y = 1.01, outside the range, so the point keeps the 0.8 of the move before. The
    // later move to x = 0.7 must not shift it sideways either.
    drag(QPoint(pixelOf(0.5f, 0).x(), 0));
    drag(QPoint(pixelOf(0.7f, 0).x(), 0));
    release(QPoint(pixelOf(0.7f, 0).x(), 0));
    EXPECT_EQ(spline().getX(1), 0.5f);
    EXPECT_NEAR(spline().getY(1), 0.8f, 0.01f);
}

TEST_F(SplineEditor, DeleteModeKeepsTheEnds)
{
    chooseMode(OxSplineView::DeleteMode);
    // Clicking an end point in this mode selects it but leaves it in place.
    click(pixelOf(0.0f, 1.0f) + QPoint(2, 2));
    EXPECT_EQ(view()->getSelected(), 0);
    click(pixelOf(1.0f, 0.0f) - QPoint(2, 2));
    EXPECT_EQ(view()->getSelected(), 2);
    EXPECT_EQ(spline().getNumPoints(), 3);
    EXPECT_TRUE(isRed(view()->grabFrameBuffer().pixel(pixelOf(1.0f, 0.0f) - QPoint(2, 2))));
    click(pixelOf(0.5f, 0.3f));
    EXPECT_EQ(spline().getNumPoints(), 2);
    EXPECT_EQ(view()->getSelected(), -1);
}

TEST_F(SplineEditor, TheRangeTakesInPointsOutsideZeroToOne)
{
    spline().setY(0, 1.5f);
    spline().setY(2, -0.5f);
    // The points were changed directly on the spline, so it is handed to the view again before the
    // range is read.
    view()->setSpline(&spline());
    EXPECT_FLOAT_EQ(view()->getYMax() + 0.01f, 1.51f);
    EXPECT_FLOAT_EQ(view()->getYMin() - 0.01f, -0.51f);
    view()->updateGL();
    EXPECT_EQ(view()->pickPoint(pixelOf(0.0f, 1.5f) + QPoint(2, 1)), 0);
    EXPECT_EQ(view()->pickPoint(pixelOf(1.0f, -0.5f) - QPoint(2, 1)), 2);
}

TEST_F(SplineEditor, UndoLastUndoAllAndCancelRestore)
{
    // A copy by value, since spline() itself changes with the edits.
    const OxNaturalSpline start = spline();
    press(pixelOf(0.5f, 0.3f));
    drag(pixelOf(0.5f, 0.7f));
    release(pixelOf(0.5f, 0.7f));
    const OxNaturalSpline dragged = spline();
    ASSERT_FALSE(dragged == start);
    // A click on empty space changes nothing, so undoing it changes nothing.
    click(pixelOf(0.2f, 0.1f));
    // The empty click must have a step of its own. Without one, this undo would take back the drag
    // before it and the spline would equal `start`.
    m_dialog->findChild<QPushButton*>(QStringLiteral("WarpenSplineUndo"))->click();
    EXPECT_TRUE(spline() == dragged);
    press(pixelOf(0.5f, 0.7f));
    drag(pixelOf(0.5f, 0.2f));
    release(pixelOf(0.5f, 0.2f));
    m_dialog->findChild<QPushButton*>(QStringLiteral("WarpenSplineUndo"))->click();
    EXPECT_TRUE(spline() == dragged);
    m_dialog->findChild<QPushButton*>(QStringLiteral("WarpenSplineUndoAll"))->click();
    EXPECT_TRUE(spline() == start);
    press(pixelOf(0.5f, 0.3f));
    drag(pixelOf(0.5f, 0.9f));
    release(pixelOf(0.5f, 0.9f));
    // Cancelling has to drop the drag made after Undo All.
    m_dialog->reject();
    EXPECT_TRUE(spline() == start);
}

TEST_F(SplineEditor, FollowsTheZonesOfTheScene)
{
    OxWarpen* second = oxtest::addWarpen(QStringLiteral("Second"), OxVec3(), OxVec3());
    EXPECT_EQ(m_dialog->getZoneList()->count(), 2);
    oxScene->deleteNode(second->getBase());
    EXPECT_EQ(m_dialog->getZoneList()->count(), 1);
    EXPECT_TRUE(m_dialog->isVisible());
    // Removing the zone being edited closes the dialog.
    oxScene->deleteNode(m_warpen->getBase());
    // Closing may hide the dialog or delete it, so the null test has to come first.
    EXPECT_TRUE(m_dialog.isNull() || !m_dialog->isVisible());
}

TEST_F(SplineEditor, OpensOnTheSelectedDeformersZoneAndTheLaterOfEqualNames)
{
    OxWarpen* twin = oxtest::addWarpen(QStringLiteral("Twin"), OxVec3(), OxVec3());
    // Two zones now share one name, and the twin's was added later.
    twin->getZone()->setName(m_warpen->getZone()->getName());
    OxWarpen* other = oxtest::addWarpen(QStringLiteral("Other"), OxVec3(), OxVec3());
    // A new dialog is needed, because the test is about which zone it opens on.
    delete m_dialog.data();
    oxScene->selectOnly(other);
    open();
    EXPECT_EQ(m_dialog->getZone(), other->getZone());
    // Index 0 carries the shared name, which must lead to the twin's zone and not to the first
    // one.
    m_dialog->onSelectionChanged(0);
    EXPECT_EQ(m_dialog->getZone(), twin->getZone());
}
