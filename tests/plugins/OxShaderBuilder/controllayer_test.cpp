/*
 * Exercises the control classes that pass Qt signals on to handlers, each made of an object and
 * one of its member functions. A Recorder plays the owner: its methods have the handler signatures
 * and store what they read from the sender at the moment of the call, and the tests compare those
 * lists afterwards. Further tests paint into an image to check which pixels are filled, and read
 * the meta-objects to pin the slots each class declares.
 */
#include "tbutton.h"
#include "tcontrol.h"
#include "tgraphiccontrol.h"
#include "tnotebook.h"
#include "tnotebookpage.h"
#include "toutline.h"
#include "toutlineitem.h"
#include "tscrollbar.h"

#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An owner of controls that records what its handlers saw.
struct Recorder {
    void scrolled(TScrollBar* bar) { values << bar->value(); }
    void clicked(TButton* button) { buttons << button; }
    void pageChanged(TNotebook* notebook) { pages << notebook->currentIndex(); }
    void outlineScrolled(TOutline* outline)
    {
        // Read during the call, since the test expects the flag to be false again once
        // setContentsPos has returned.
        flags << outline->inHandler;
        positions << QPoint(outline->lastContentsX, outline->lastContentsY);
    }
    void outlineChanged(TOutline* outline) { changes << outline->currentItem(); }

    QList<int> values;
    QList<TButton*> buttons;
    QList<int> pages;
    QList<bool> flags;
    QList<QPoint> positions;
    QList<QTreeWidgetItem*> changes;
};

TEST(ControlLayer, scrollBarsCallTheirHandlerOnlyWhenOneIsSet)
{
    Recorder recorder;
    TScrollBar bare(nullptr, true);
    bare.setRange(0, 100);
    // No handler is set here, so this shows that a value change without one still takes effect.
    bare.setValue(30);
    EXPECT_EQ(bare.value(), 30);
    EXPECT_EQ(bare.orientation(), Qt::Vertical);

    TScrollBar bar(nullptr, false);
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    bar.setRange(0, 100);
    bar.onScroll = TEventHandler<TScrollBar>(&recorder, &Recorder::scrolled);
    bar.setValue(40);
    // Setting the value it already has emits no valueChanged, so the three calls give two entries,
    // 40 and 10.
    bar.setValue(40);
    bar.setValue(10);
    EXPECT_EQ(recorder.values, (QList<int>{40, 10}));

    // A handler without owner is empty and ignored.
    bar.onScroll = TEventHandler<TScrollBar>(static_cast<Recorder*>(nullptr), &Recorder::scrolled);
    EXPECT_TRUE(bar.onScroll.isEmpty());
    // The value really changes, from 10 to 20, so a handler still in place would have added a
    // third entry.
    bar.setValue(20);
    EXPECT_EQ(recorder.values.size(), 2);
}

TEST(ControlLayer, buttonsAndNotebooksRelayToTheirHandlers)
{
    Recorder recorder;
    TButton button;
    EXPECT_TRUE(button.text().isEmpty());
    // Clicked before a handler is set, so just the second click may appear in the list.
    button.click();
    button.onClick = TEventHandler<TButton>(&recorder, &Recorder::clicked);
    button.click();
    EXPECT_EQ(recorder.buttons, QList<TButton*>{&button});

    TNotebook notebook;
    TNotebookPage* first = notebook.addPage(QStringLiteral("Catalog"));
    // Set after the first page on purpose: adding a page to an empty tab widget makes it current
    // and emits a change, which would put a 0 in front of the expected 1. Adding the second page
    // leaves the current one alone.
    notebook.onPageChange = TEventHandler<TNotebook>(&recorder, &Recorder::pageChanged);
    TNotebookPage* second = notebook.addPage(QStringLiteral("Designer"));
    EXPECT_EQ(notebook.tabText(1), QStringLiteral("Designer"));
    EXPECT_EQ(notebook.widget(0), first);
    notebook.setCurrentWidget(second);
    EXPECT_EQ(recorder.pages, QList<int>{1});
}

TEST(ControlLayer, setContentsPosCallsTheScrollHandlerWithTheFlagSetOnlyMeanwhile)
{
    Recorder recorder;
    TOutline outline;
    outline.setColumnCount(1);
    TOutlineItem* firstRow = nullptr;
    for (int row = 0; row < 60; ++row) {
        auto* item = new TOutlineItem(&outline, QStringLiteral("row %1").arg(row), row);
        // Keeps the item created first, "row 0", which ends up as the last top-level row because
        // each new one is put above it.
        if (!firstRow)
            firstRow = item;
    }
    EXPECT_GT(outline.rowHeightValue, 0);
    // Rows added at the top go first, as in Qt 3 lists.
    EXPECT_EQ(outline.topLevelItem(0)->text(0), QStringLiteral("row 59"));
    // Passes the optional fourth argument, while the rows leave it out; the checks below expect 0
    // in that case.
    auto* child = new TOutlineItem(firstRow, QStringLiteral("child"), 7, quintptr(0x1234));
    EXPECT_EQ(child->tag, 7);
    EXPECT_EQ(child->value, quintptr(0x1234));
    EXPECT_EQ(firstRow->value, quintptr(0));

    outline.resize(200, 120);
    outline.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outline));
    // The window is kept much lower than 60 rows so that there is something to scroll. The range
    // has to exceed the positions 8 and 5 used below, or they would be clamped.
    ASSERT_GT(outline.verticalScrollBar()->maximum(), 10);

    outline.setContentsPos(0, 8); // without handler: moves, calls nothing
    EXPECT_EQ(outline.contentsY(), 8);
    EXPECT_EQ(outline.lastContentsY, 8);

    outline.onScroll = TEventHandler<TOutline>(&recorder, &Recorder::outlineScrolled);
    outline.setContentsPos(0, 5);
    // Fatal because last() below must not be called on an empty list; flags and positions grow
    // together in the handler.
    ASSERT_FALSE(recorder.flags.isEmpty());
    // One move may call the handler more than once, so this checks that no call saw the flag
    // unset, without fixing their number.
    EXPECT_FALSE(recorder.flags.contains(false));
    EXPECT_EQ(recorder.positions.last(), QPoint(0, 5));
    EXPECT_FALSE(outline.inHandler);
    EXPECT_EQ(outline.contentsY(), 5);

    // A change of the current row reports the scroll position, then the change.
    outline.onChange = TEventHandler<TOutline>(&recorder, &Recorder::outlineChanged);
    // The list already holds the calls from setContentsPos, so only growth beyond this count
    // belongs to the change of row.
    const int scrolls = recorder.flags.size();
    outline.setCurrentItem(child);
    EXPECT_GT(recorder.flags.size(), scrolls);
    EXPECT_EQ(recorder.changes, QList<QTreeWidgetItem*>{child});
}

// A painted control that records the rectangles it is asked to paint.
class RecordingControl : public TGraphicControl {
public:
    void paint(QPainter* painter, int x, int y, int width, int height) override
    {
        rects << QRect(x, y, width, height);
        // The base class still does the painting, so the recorded control fills its area like a
        // plain TGraphicControl.
        TGraphicControl::paint(painter, x, y, width, height);
    }
    QList<QRect> rects;
};

TEST(ControlLayer, theDefaultPaintFillsOnlyTheRepaintedRectangle)
{
    RecordingControl control;
    EXPECT_EQ(control.color, control.palette().color(QPalette::Window));
    EXPECT_EQ(control.focusPolicy(), Qt::ClickFocus);
    control.resize(100, 80);
    QImage image(100, 80, QImage::Format_RGB32);
    // Magenta marks untouched pixels, which works as long as the control's own colour is a
    // different one.
    image.fill(Qt::magenta);
    {
        // The inner scope ends the painter before the pixels are read back from the image.
        QPainter painter(&image);
        control.paint(&painter, 20, 10, 30, 40);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The right and bottom edges are exclusive: x runs from 20 to 49 (20 + 30 = 50) and y
            // from 10 to 49 (10 + 40 = 50).
            const bool inside = x >= 20 && x < 50 && y >= 10 && y < 50;
            // Fatal, so a wrong fill stops at the first bad pixel and does not report up to 8000
            // of them.
            ASSERT_EQ(image.pixelColor(x, y), inside ? control.color : QColor(Qt::magenta)) << x << "," << y;
        }

    // A paint event hands its own rectangle to paint.
    control.rects.clear();
    // The empty flags leave out the window background and the children, so the region reaches the
    // control as one paint event in widget coordinates.
    control.render(&image, QPoint(5, 6), QRegion(5, 6, 12, 14), QWidget::RenderFlags());
    EXPECT_EQ(control.rects, QList<QRect>{QRect(5, 6, 12, 14)});
}

TEST(ControlLayer, declaresItsRelaySlotsInOrder)
{
    const auto ownMembers = [](const QMetaObject& meta) {
        QStringList members;
        // Starting at methodOffset skips inherited methods, so a slot is listed only for the class
        // that declares it.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Slot)
                members << QString::fromLatin1(meta.method(i).methodSignature());
        return members;
    };
    // An empty list states that the class adds no slot of its own. The strings must match moc's
    // normalized signatures, without spaces or parameter names, and the list comparison also
    // depends on declaration order and letter case.
    const struct {
        const QMetaObject& meta;
        QStringList members;
    } cases[] = {{TControl::staticMetaObject, {}},
                 {TGraphicControl::staticMetaObject, {}},
                 {TNotebookPage::staticMetaObject, {}},
                 {TScrollBar::staticMetaObject, {"doonscroll(int)"}},
                 {TButton::staticMetaObject, {"DoClick()"}},
                 {TNotebook::staticMetaObject, {"docurrentChanged(QWidget*)"}},
                 {TOutline::staticMetaObject,
                  {"onContentsMoving(int,int)", "onExpandedCollapsed(QTreeWidgetItem*)", "onCurrentChanged(QTreeWidgetItem*)",
                   "onVerticalSliderReleased()"}}};
    for (const auto& c : cases)
        EXPECT_EQ(ownMembers(c.meta), c.members) << c.meta.className();
}

} // namespace
