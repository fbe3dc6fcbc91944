#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "strinderfigurepanetest.h"
#include "strindertest.h"

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A layer view of 240 x 160 pixels at zoom 2 holding three dots: a plain
// one, the current one, and a disabled one with a red picture.
class StrinderLayerViewPaint : public oxtest::StrinderFigurePaneTest {
protected:
    void arrange() override
    {
        // A layer of the pane outside its tabs, so that its view has a size of its own.
        ownLayer = std::make_unique<OxStrinderLayer>(pane, nullptr, QStringLiteral("Walk"), QStringLiteral("Layer"));
        layer = ownLayer.get();
        layer->setNode(fig.figure);
        view = layer->getView();
        ASSERT_NE(view, nullptr);
        view->resize(240, 160);
        view->setZoom(2.0f, 0, 0);
        view->show();
        QImage red(10, 10, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        imagePath = QDir(folder.path()).filePath(QStringLiteral("Red.png"));
        ASSERT_TRUE(red.save(imagePath));
        plain = layer->addPose(20, 20);
        fig.smile->setValue(1.0f);
        disabled = layer->addPose(80, 20);
        disabled->setImagePath(imagePath);
        disabled->setDisabled(true);
        current = layer->addPose(50, 60);
    }

    QImage grab() { return view->grab().toImage(); }
    QRgb colourAt(const QImage& image, OxStrinderPose* pose)
    {
        return image.pixel(view->layerToView(pose->getX(), pose->getY()));
    }

    QTemporaryDir folder;
    QString imagePath;
    std::unique_ptr<OxStrinderLayer> ownLayer;
    OxStrinderLayer* layer = nullptr;
    OxStrinderLayerView* view = nullptr;
    OxStrinderPose* plain = nullptr;
    OxStrinderPose* disabled = nullptr;
    OxStrinderPose* current = nullptr;
};

TEST_F(StrinderLayerViewPaint, drawsGridDotsAndAGreyPictureAtZoomTwo)
{
    layer->setCurrentPose(current);
    const QImage image = grab();
    oxtest::saveArtefact(image, QStringLiteral("strinder_layer_view_edit.png"));
    const QPalette palette = view->palette();
    const QColor background = palette.color(view->backgroundRole());
    // Grid lines every 40 pixels at zoom 2, from the origin at the top left.
    for (int y : {40, 80, 120})
        EXPECT_EQ(image.pixel(200, y), background.darker(130).rgb()) << y;
    for (int x : {40, 120})
        EXPECT_EQ(image.pixel(x, 150), background.darker(130).rgb()) << x;
    EXPECT_EQ(image.pixel(201, 61), background.lighter(120).rgb());

    // Edit mode: the current dot selected, the others plain.
    EXPECT_EQ(colourAt(image, current), palette.color(QPalette::Highlight).rgb());
    EXPECT_EQ(colourAt(image, plain), palette.color(QPalette::Base).rgb());
    EXPECT_EQ(colourAt(image, disabled), palette.color(QPalette::Base).rgb());

    // The disabled dot's 10 x 10 picture, 20 x 20 at zoom 2, centred half a dot up and left of it.
    const QPoint dot = view->layerToView(80, 20);
    const QColor picture = image.pixelColor(dot + QPoint(-9, 2));
    EXPECT_EQ(picture.red(), picture.green());
    EXPECT_EQ(picture.green(), picture.blue());
    EXPECT_EQ(picture.red(), 85);

    pane->setMode(OxStrinderPaneLink::PreviewMode);
    layer->getControlPoint()->setPosition(40, 40);
    const QImage preview = grab();
    oxtest::saveArtefact(preview, QStringLiteral("strinder_layer_view_preview.png"));
    // Preview: disabled dots selected, enabled ones active, whichever is current.
    EXPECT_EQ(colourAt(preview, disabled), palette.color(QPalette::Highlight).rgb());
    EXPECT_EQ(colourAt(preview, current), palette.color(QPalette::Text).rgb());
    EXPECT_EQ(colourAt(preview, plain), palette.color(QPalette::Text).rgb());
}

TEST_F(StrinderLayerViewPaint, aRecordDragKeysTheControlPointAsOneStep)
{
    pane->setMode(OxStrinderPaneLink::RecordMode);
    disabled->setDisabled(false);
    const int steps = oxUndoStack->count();
    const QPoint start = view->layerToView(20, 20);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= 5; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(10 * i, 5 * i)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QTest::qWait(20);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, start + QPoint(50, 25));
    EXPECT_FALSE(layer->isDragging());
    EXPECT_GT(layer->getControlPoint()->getKeys().size(), 0);
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strindering"));
}

// The undo items of a deleted layer's control point, its timers and an open
// fill step go with it: undoing and redoing afterwards touches nothing freed.
TEST_F(StrinderLayerViewPaint, aDeletedLayerLeavesNothingBehind)
{
    pane->setMode(OxStrinderPaneLink::RecordMode);
    const QPoint start = view->layerToView(20, 20);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    QTest::qWait(20);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strindering"));
    layer->beginRecording();
    EXPECT_TRUE(oxUndoStack->canPushItems());
    ownLayer.reset();
    EXPECT_FALSE(oxUndoStack->canPushItems());
    oxUndoStack->undo();
    oxUndoStack->redo();
    QTest::qWait(600);

    // A group deleted with its node takes its layers the same way.
    OxStrinderLayer* tabLayer = pane->getLayerGroupByNode(fig.figure)->getLayer(0);
    tabLayer->addPose(0, 0);
    tabLayer->addPose(40, 0);
    tabLayer->startDrag(10, 0);
    QTest::qWait(20);
    tabLayer->endDrag();
    tabLayer->beginRecording();
    oxScene->removeNode(fig.figure);
    EXPECT_EQ(pane->getLayerGroupByNode(fig.figure), nullptr);
    EXPECT_FALSE(oxUndoStack->canPushItems());
    oxUndoStack->undo();
    oxUndoStack->redo();
    QTest::qWait(600);
    oxtest::deleteRemovedFigure(fig.figure);
}

} // namespace
