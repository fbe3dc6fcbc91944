// The render editor's views and small widgets on the offscreen platform:
// the filter list, drag-panning, the histogram graph and the thumbnail drop
// targets.
#include "lufilterlistview.h"
#include "lufloatslider.h"
#include "luhistogram.h"
#include "luhistogramgraphwgt.h"
#include "luimagebutton.h"
#include "luimagelabel.h"
#include "luimageview.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lurendalbumiconview.h"
#include "lusliderfactory.h"
#include "oxfloatslider.h"
#include "renderalbumtest.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>

namespace {

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global)
{
    // The position is given on the screen and translated here, so it means the same spot whatever
    // widget receives it.
    const QPoint local = target->mapFromGlobal(global);
    // Qt reports the buttons still held after the event, so a release has none. The button that
    // caused the event is a separate value, and a move has none there.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Pans `area` with a press at (10, 10), a move 30 pixels down and a
// release; with `press` false only the move is sent.
int verticalScrollAfterDrag(QAbstractScrollArea* area, bool press)
{
    QWidget* viewport = area->viewport();
    // The viewport receives a scroll area's mouse events. The start is taken once in screen
    // coordinates, so scrolling during the drag does not move it.
    const QPoint start = viewport->mapToGlobal(QPoint(10, 10));
    if (press)
        sendMouse(viewport, QEvent::MouseButtonPress, start);
    sendMouse(viewport, QEvent::MouseMove, start + QPoint(0, 30));
    if (press)
        sendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(0, 30));
    return area->verticalScrollBar()->value();
}

} // namespace

TEST(FilterListView, RowsByPosition)
{
    LuFilterListView list(nullptr, QStringLiteral("filters"));
    EXPECT_EQ(list.objectName(), "filters");
    EXPECT_TRUE(list.isHeaderHidden());
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list.headerItem()->text(0), "Name");
    // An empty list has no row 0, so the answer is null. The same holds below for -1 and for 3,
    // one past the last row.
    EXPECT_EQ(list.itemAtPosition(0), nullptr);

    for (const char* name : {"Sharpen", "Blur", "Emboss"})
        list.addTopLevelItem(new QTreeWidgetItem(QStringList(QString::fromLatin1(name))));
    EXPECT_EQ(list.itemAtPosition(-1), nullptr);
    ASSERT_TRUE(list.itemAtPosition(2));
    EXPECT_EQ(list.itemAtPosition(2)->text(0), "Emboss"); // kept in insertion order
    EXPECT_EQ(list.itemAtPosition(0)->text(0), "Sharpen");
    EXPECT_EQ(list.itemAtPosition(3), nullptr);
}

// The content follows the mouse: 30 pixels down scrolls the view up by 30.
TEST(EditorViews, DragPans)
{
    LuLayerResultView results;
    auto* picture = new LuImageWgt(nullptr, QStringLiteral("picture"));
    picture->resize(400, 400);
    results.setWidget(picture);

    // The scene is declared before the view, so it is destroyed after it.
    QGraphicsScene scene(0, 0, 400, 400);
    LuImageView canvas;
    canvas.setScene(&scene);
    canvas.setZoom(2.0f);
    EXPECT_EQ(canvas.transform(), QTransform::fromScale(2.0, 2.0));

    // The list type is spelled out because the two pointers have different types and share only
    // this base.
    for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{&results, &canvas}) {
        area->resize(120, 120);
        area->show();
        // The scroll bars get their range when the layout is done. Without this, setting 50 could
        // be cut back to an empty range.
        QApplication::processEvents();
        area->verticalScrollBar()->setValue(50);
        EXPECT_EQ(verticalScrollAfterDrag(area, false), 50) << "a move without a press";
        // 50 - 30 = 20. Starting at 50 leaves room for the full drag before the top is reached.
        EXPECT_EQ(verticalScrollAfterDrag(area, true), 20);
        // If the release did not end the drag, this move would pan the view again.
        EXPECT_EQ(verticalScrollAfterDrag(area, false), 20) << "a move after the release";
    }
    EXPECT_EQ(results.cursor().shape(), Qt::PointingHandCursor);
}

TEST(EditorViews, ImageWidgetPaintsItsPictureOnTheBackground)
{
    LuImageWgt widget(nullptr, QStringLiteral("picture"));
    EXPECT_EQ(widget.objectName(), "picture");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The blue corner marks the last pixel, so it shows that the picture is drawn from the top
    // left at its own size.
    picture.setPixel(19, 9, qRgb(0, 0, 255));
    widget.setImage(picture);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), Qt::green);
    widget.setPalette(palette);
    // The widget is larger than the 20 x 10 picture on both sides. The points (25, 5) and (5, 12)
    // lie to the right of it and below it, where the background must show.
    widget.resize(30, 15);
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(19, 9), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(25, 5), qRgb(0, 255, 0));
    EXPECT_EQ(shot.pixel(5, 12), qRgb(0, 255, 0));
}

namespace {

bool hasDarkPixel(const QImage& image, const QRect& area)
{
    // bottom() and right() of a QRect are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

TEST(HistogramGraph, NoImageOrBars)
{
    LuHistogramGraphWgt graph;
    graph.resize(100, 80);
    // The first area lies in the middle, where the message stands. The second is at the lower
    // left, where bars would stand but the message does not reach.
    const QRect textArea(20, 30, 60, 20);
    const QRect barArea(2, 60, 10, 18);

    QImage shot = graph.grab().toImage();
    EXPECT_TRUE(hasDarkPixel(shot, textArea)) << "No Image";
    EXPECT_FALSE(hasDarkPixel(shot, barArea));

    // The constructor gives every bin the same value, so the largest bin here is 0.5.
    LuHistogram below(256, 0.5f);
    graph.setHistogram(&below, false);
    EXPECT_EQ(graph.grab().toImage(), shot) << "a largest bin below 1 shows No Image";

    // Every bin the largest: every bar reaches y = 20.
    LuHistogram full(256, 100.0f);
    graph.setHistogram(&full, false);
    // The widget is 80 pixels high, so a full bar covers the rows from 79 up to 20, and row 19
    // above it stays light.
    shot = graph.grab().toImage();
    EXPECT_EQ(qGray(shot.pixel(50, 79)), 0);
    EXPECT_EQ(qGray(shot.pixel(50, 20)), 0);
    EXPECT_GT(qGray(shot.pixel(50, 19)), 128);

    // A largest bin of 1 draws bars inside the widget.
    LuHistogram ones(256, 1.0f);
    // Bars are drawn relative to the largest bin, so equal bins of 1 reach the same height as
    // equal bins of 100.
    graph.setHistogram(&ones, false);
    shot = graph.grab().toImage();
    EXPECT_EQ(qGray(shot.pixel(50, 20)), 0);
    EXPECT_GT(qGray(shot.pixel(50, 19)), 128);
    // The histograms are declared after the widget and end before it, so the widget has to let go
    // of the last one first.
    graph.setHistogram(nullptr, false);
}

// An owned histogram is deleted when replaced or with the widget; a lent
// one never (the sanitizer build checks both).
TEST(HistogramGraph, OwnershipOfTheHistogram)
{
    LuHistogram lent(4, 2.0f);
    {
        LuHistogramGraphWgt graph;
        graph.setHistogram(new LuHistogram(4, 1.0f), true);
        // Replacing the owned histogram deletes it. The lent one is on the stack, so the widget
        // must not delete it when it is replaced in turn.
        graph.setHistogram(&lent, false);
        EXPECT_EQ(graph.getHistogram(), &lent);
        // This one is still set when the block ends, so it is deleted with the widget.
        graph.setHistogram(new LuHistogram(4, 3.0f), true);
    }
    // Reading a bin after the widget has gone shows that the lent histogram is still there.
    EXPECT_EQ(lent.valueAt(0), 2);
}

namespace {

template <class Target> void expectDropTarget(Target& target)
{
    // The signal is reached through the template parameter, so a target needs nothing more than a
    // signal of this name.
    QSignalSpy dropped(&target, &Target::iconDropped);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QDragEnterEvent fileDrag(QPoint(2, 2), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &fileDrag);
    EXPECT_FALSE(fileDrag.isAccepted()) << "a file drag";

    QMimeData thumbnail;
    thumbnail.setData(LuRendAlbumIconView::albumMimeType(), QByteArray("3"));
    // Makes sure the data counts as an album thumbnail, since otherwise a refused drag below would
    // say nothing about the target.
    ASSERT_GE(LuRendAlbumIconView::albumIndex(&thumbnail), 0);
    QDragEnterEvent albumDrag(QPoint(2, 2), Qt::CopyAction, &thumbnail, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &albumDrag);
    EXPECT_TRUE(albumDrag.isAccepted()) << "an album drag";

    // The events are sent directly without a running drag, so the drop has no source widget and
    // the signal carries null.
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &thumbnail, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<QWidget*>(), nullptr); // no drag source in this program
}

} // namespace

TEST(ThumbnailDropTargets, AcceptOnlyAlbumThumbnails)
{
    LuImageLabel label(QStringLiteral("Primary"), nullptr, QStringLiteral("primaryLabel"));
    EXPECT_EQ(label.objectName(), "primaryLabel");
    expectDropTarget(label);
    LuImageButton button(QStringLiteral("Secondary"), nullptr, QStringLiteral("secondaryButton"));
    EXPECT_EQ(button.text(), "Secondary");
    expectDropTarget(button);
}

TEST(EditorSliders, FactoriesSetUpPercentSliders)
{
    QWidget parent;
    // Both factories get the same arguments and must give the same setup. The sliders are children
    // of `parent`, which deletes them.
    OxFloatSlider* sliders[] = {createFloatSlider(&parent, -1.0f, 2.0f, 5.0f), createLuFloatSlider(&parent, -1.0f, 2.0f, 5.0f)};
    for (OxFloatSlider* slider : sliders) {
        EXPECT_EQ(slider->parent(), &parent);
        EXPECT_EQ(slider->getMin(), -1.0f);
        EXPECT_EQ(slider->getMax(), 2.0f);
        EXPECT_TRUE(slider->isClamped());
        EXPECT_TRUE(slider->getDisplayAsPercent());
        EXPECT_TRUE(slider->objectName().isEmpty());
    }
}

namespace {

// Opens the geometry of both slider kinds to the test.
class OpenLuFloatSlider : public LuFloatSlider {
public:
    using LuFloatSlider::calcEditRect;
    using LuFloatSlider::calcSliderRect;
    using LuFloatSlider::calcTextRect;
    // The qualified call goes past the override to the base class, so the test can compare the
    // shifted geometry with the unshifted one.
    QRect baseTextRect() const { return OxSlider::calcSliderRect(); } // where the base writes its text
    QRect baseEditRect() const { return OxSlider::calcEditRect(); }
};

} // namespace

// The bar runs from the left edge to 10 pixels past the base text's left
// edge, where the shifted text begins.
TEST(EditorSliders, NarrowSliderGeometry)
{
    OpenLuFloatSlider slider;
    slider.resize(160, 24);
    slider.show();
    QApplication::processEvents();
    const QRect base = slider.baseTextRect();
    ASSERT_EQ(base, QRect(0, 0, 160, 24)) << "no label: the base bar spans the widget";
    // Only the left edge moves, so the text covers the columns 10 to 159 of the 160.
    EXPECT_EQ(slider.calcTextRect(), base.adjusted(10, 0, 0, 0));
    // Both corner points belong to the rectangle, so the bar covers the columns 0 to 10 and is 11
    // pixels wide.
    EXPECT_EQ(slider.calcSliderRect(), QRect(QPoint(0, base.top()), QPoint(base.left() + 10, base.bottom())));
    EXPECT_EQ(slider.calcEditRect(), slider.baseEditRect());
    EXPECT_GT(slider.calcSliderRect().height(), 0) << "a visible bar";
}
