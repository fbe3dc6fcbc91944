/*
 * Exercises a paged grid of property controls, with its header, its list view and the handle that
 * mixes the controls. PropertyPage supplies twenty float properties and a body widget that owns
 * the pages; a view button pressed on one page has to travel through that body to reach the
 * others. MixingHandle adds a shown page with the figure's morphs and drags the handle by sending
 * mouse events to it directly. The tests share the scene and the undo stack as globals, so the
 * base SetUp has to run first and the widgets have to go before the base TearDown.
 */
#include "oxezpropertiespage.h"

#include "ezmixertest.h"
#include "oxezicongridwgt.h"
#include "oxezpageheaderwgt.h"
#include "oxezpropertiescontrol.h"
#include "oxezpropertiesdragger.h"
#include "oxezpropertylistwgt.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxstyle.h"
#include "oxtestfigure.h"
#include "oxundostack.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTest>

// Stands in for the shaping pane's body: it keeps the view mode and
// switches every page it holds.
class PaneBody : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int mode MEMBER mode)
public:
    // Exposed as a Qt property, so a page that knows its parent only as a QWidget can still read
    // the mode by name.
    int mode = 0;
    QList<OxEzPropertiesPage*> pages;
    QList<OxEzPropertiesControl*> mixed;
public Q_SLOTS:
    // Stores the mode before passing it on, so a page that asks the body during its own switch
    // already finds the new value.
    void setMode(int newMode)
    {
        mode = newMode;
        for (OxEzPropertiesPage* page : qAsConst(pages))
            page->setMode(newMode);
    }
    void addToMixer(OxEzPropertiesControl* control) { mixed.append(control); }
};

namespace {

// Keeps the properties outside the figure, so paging can be tested with any count up to twenty,
// whatever morphs the figure has.
class PropertyPage : public oxtest::EzMixerTest {
protected:
    void SetUp() override
    {
        EzMixerTest::SetUp();
        // Twenty properties give three pages of 8, 8 and 4. Names count from 1 while indexes count
        // from 0, so extra[8] is "Morph 9".
        for (int i = 0; i < 20; ++i) {
            auto property = std::make_unique<OxFloatProperty>(QStringLiteral("Morph %1").arg(i + 1));
            property->setMinMax(-10.0f, 10.0f);
            extra.push_back(std::move(property));
        }
    }
    void TearDown() override
    {
        // The pages hold plain pointers into extra, and members are destroyed in reverse order,
        // extra before body. Dropping the body here removes the pages while their properties, the
        // scene and the undo stack still exist.
        body.reset();
        EzMixerTest::TearDown();
    }
    // Hands out plain pointers that extra goes on owning. The count is not checked and must not
    // exceed 20.
    QVector<OxProperty*> firstProperties(int count) const
    {
        QVector<OxProperty*> list;
        for (int i = 0; i < count; ++i)
            list.append(extra[i].get());
        return list;
    }
    // The body owns the page as its Qt parent. The entry in pages is needed as well, because
    // setMode walks that list and not the widget's children.
    OxEzPropertiesPage* addPage()
    {
        auto* page = new OxEzPropertiesPage(body.get());
        body->pages.append(page);
        return page;
    }
    // Runs just the pending deleteLater calls, for whichever object they wait, so replaced
    // controls are gone before a test counts what is left.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<PaneBody> body = std::make_unique<PaneBody>();
    std::vector<std::unique_ptr<OxFloatProperty>> extra;
};

TEST_F(PropertyPage, PagesOfEightWithTheirTexts)
{
    // The page count is the count divided by 8, rounded up. For 20 properties on page 3 the first
    // index is (3 - 1) * 8 = 16, the text reads 17-20, and 4 controls leave 4 spacers.
    const struct {
        int count;
        int pages;
        int shownPage;
        const char* paging;
        int controls;
    } cases[] = {{8, 1, 1, "1-8 of 8", 8},    {9, 2, 1, "1-8 of 9", 8},     {9, 2, 2, "9-9 of 9", 1},
                 {20, 3, 2, "9-16 of 20", 8}, {20, 3, 3, "17-20 of 20", 4}, {3, 1, 1, "1-3 of 3", 3}};
    OxEzPropertiesPage* page = addPage();
    // One page serves every case, so a case also checks that nothing stays from the one before:
    // the last goes from page 3 of 20 properties to a single page of 3.
    for (const auto& c : cases) {
        page->setProperties(firstProperties(c.count));
        // Has to follow setProperties, because a spin box clamps its value to the current maximum.
        // Where the value is already right no change signal comes, so setProperties alone must
        // have filled the page.
        page->getHeader()->getPageSpin()->setValue(c.shownPage);
        settle();
        EXPECT_EQ(page->getHeader()->getPageSpin()->maximum(), c.pages) << c.count;
        EXPECT_EQ(page->getFirstIndex(), (c.shownPage - 1) * 8);
        EXPECT_EQ(page->getHeader()->getPagingText()->text(), QLatin1String(c.paging));
        EXPECT_EQ(page->getHeader()->getTotalText()->text(), QStringLiteral("%1 sliders in this tab").arg(c.count));
        EXPECT_EQ(page->getGrid()->getControls().size(), c.controls);
        EXPECT_EQ(page->getGrid()->getNumSpacers(), 8 - c.controls);
        // The list is not paged: it holds a slider for each property whichever page the grid
        // shows.
        EXPECT_EQ(page->getList()->getSliders().size(), c.count);
    }
}

TEST_F(PropertyPage, ControlsFillTheOuterCellsFromTheFirstIndex)
{
    OxEzPropertiesPage* page = addPage();
    // Eleven properties leave indexes 8, 9 and 10 for the second page.
    page->setProperties(firstProperties(11));
    page->getHeader()->getPageSpin()->setValue(2);
    settle();
    const QList<OxEzPropertiesControl*>& controls = page->getGrid()->getControls();
    ASSERT_EQ(controls.size(), 3);
    QGridLayout* layout = page->getGrid()->getGridLayout();
    // Three controls fit in the top row, so the centre cell (1, 1), where the handle sits, is not
    // reached here.
    const int cells[][2] = {{0, 0}, {0, 1}, {0, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls[i]->getProperty(), extra[8 + i].get());
        // Row and column start at -1, which matches no expected cell, so a position that is never
        // filled in cannot pass.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(controls[i]), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, cells[i][0]);
        EXPECT_EQ(column, cells[i][1]);
    }
    EXPECT_NE(page->getGrid()->getDragger(), nullptr);
}

TEST_F(PropertyPage, EmptyPagesExplainWhatToDo)
{
    OxEzPropertiesPage* page = addPage();
    // The hint depends on the scene, so the three states are set up in turn: no content, content
    // without a selection, and a selection without properties. setProperties is repeated after
    // each change to have the hint chosen again.
    oxScene->clear();
    page->setProperties({});
    EXPECT_EQ(page->getHeader()->getPagingText()->text(), QStringLiteral("Add some content."));
    EXPECT_EQ(page->getGrid()->getDragger(), nullptr);
    EXPECT_EQ(page->getGrid()->getNumSpacers(), 0);
    // The clear took the fixture's figure out of the scene, so the member is pointed at a new one
    // before it is selected below.
    figure = oxtest::addTestFigure(QStringLiteral("Plain"));
    page->setProperties({});
    // This hint stands in the total text, while the other two stand in the paging text.
    EXPECT_EQ(page->getHeader()->getTotalText()->text(), QStringLiteral("Select something."));
    oxScene->selectNode(figure);
    page->setProperties({});
    EXPECT_EQ(page->getHeader()->getPagingText()->text(), QStringLiteral("Navigate above."));
    EXPECT_TRUE(page->getHeader()->getPager()->isHidden());
}

TEST_F(PropertyPage, AViewButtonSwitchesEveryPage)
{
    OxEzPropertiesPage* first = addPage();
    OxEzPropertiesPage* second = addPage();
    first->setProperties(firstProperties(20));
    second->setProperties(firstProperties(5));
    body->show();
    // The click is made on one page only; the second page can follow only if the request goes up
    // to the body and comes back through setMode.
    first->getHeader()->getListViewButton()->click();
    EXPECT_EQ(body->mode, 1);
    for (OxEzPropertiesPage* page : {first, second}) {
        EXPECT_TRUE(page->getHeader()->getListViewButton()->isChecked());
        EXPECT_FALSE(page->getHeader()->getImageViewButton()->isChecked());
        // The index in the stack equals the mode number: 0 is the image grid and 1 the list.
        EXPECT_EQ(page->findChild<QStackedLayout*>()->currentIndex(), 1);
        // Paging means nothing in a list that holds every slider, so the pager and its text go
        // while the total stays. isHidden reads the widget's own flag and does not depend on its
        // parents being visible.
        EXPECT_TRUE(page->getHeader()->getPager()->isHidden());
        EXPECT_TRUE(page->getHeader()->getPagingText()->isHidden());
        EXPECT_FALSE(page->getHeader()->getTotalText()->isHidden());
    }
    second->getHeader()->getImageViewButton()->click();
    EXPECT_EQ(body->mode, 0);
    EXPECT_TRUE(first->getHeader()->getImageViewButton()->isChecked());
    EXPECT_FALSE(first->getHeader()->getPager()->isHidden());
    // A page made later starts in the body's mode.
    body->setMode(1);
    // The new page is given nothing but its parent, so the mode it starts in must have been read
    // from the body.
    EXPECT_EQ(addPage()->findChild<QStackedLayout*>()->currentIndex(), 1);
}

TEST_F(PropertyPage, HeaderButtonsCarryHelpAndTakeTheirIconsFromTheStyle)
{
    OxEzPageHeaderWgt* header = addPage()->getHeader();
    EXPECT_EQ(header->getRefreshButton()->toolTip(), QStringLiteral("Refresh"));
    EXPECT_EQ(header->getImageViewButton()->toolTip(), QStringLiteral("Image View"));
    EXPECT_EQ(header->getListViewButton()->toolTip(), QStringLiteral("List View"));
    // Emptied first, so that an icon found afterwards can only have come from the style change.
    header->getRefreshButton()->setIcon(QIcon());
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(header, &styleChange);
    // Checks that the style has an icon under this number at all; without one the last expectation
    // would fail for a reason outside the header.
    ASSERT_FALSE(OxStyle::icon(QStyle::SP_CustomBase + 0x7C).isNull());
    EXPECT_FALSE(header->getRefreshButton()->icon().isNull());
}

TEST_F(PropertyPage, GridMinimumSizeFollowsTheSpacing)
{
    OxEzPropertiesPage* page = addPage();
    // Fixes the spacing, which would otherwise come from the active style and make the expected
    // pixels vary with it.
    page->getGrid()->getGridLayout()->setSpacing(6);
    EXPECT_EQ(page->getGrid()->minimumSizeHint(), QSize(207, 252));
}

// The mixing handle on a page of the figure's three morphs.
class MixingHandle : public PropertyPage {
protected:
    // The handle works with real positions, so the window must be laid out and exposed before a
    // test reads them. If the wait fails, grid and handle stay null, and googletest skips the test
    // body after a fatal failure in SetUp.
    void SetUp() override
    {
        PropertyPage::SetUp();
        page = addPage();
        QVector<OxProperty*> morphs;
        for (const QString& name : morphNames)
            morphs.append(morphValue(figure, name));
        page->setProperties(morphs);
        body->resize(400, 500);
        body->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(body.get()));
        grid = page->getGrid();
        // Fetched after setProperties, since a page without properties has no handle.
        handle = grid->getDragger();
        // Forgets what the preparation may have recorded, so the undo counts in the tests start
        // from zero.
        oxUndoStack->clear();
    }
    // Keeps the global press point, from which each later moveBy is measured.
    void press()
    {
        pressGlobal = handle->mapToGlobal(QPoint(5, 5));
        QMouseEvent event(QEvent::MouseButtonPress, QPoint(5, 5), pressGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    }
    // The offset counts from the press and not from the previous move. The local position is
    // worked out anew each time, because the handle itself moves during the drag.
    void moveBy(const QPoint& offset)
    {
        const QPoint global = pressGlobal + offset;
        QMouseEvent event(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    }
    void release()
    {
        // For a release, Qt reports the button that went up and the buttons still held, hence
        // LeftButton followed by NoButton.
        QMouseEvent event(QEvent::MouseButtonRelease, QPoint(5, 5), handle->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    }
    // Reads the morph on the figure and not the control, so it shows what the drag really changed.
    float value(int index) const { return morphValue(figure, morphNames[index])->getValue(); }

    OxEzPropertiesPage* page = nullptr;
    OxEzIconGridWgt* grid = nullptr;
    OxEzPropertiesDragger* handle = nullptr;
    QPoint pressGlobal;
};

TEST_F(MixingHandle, SitsOnTheCentreCell)
{
    EXPECT_EQ(handle->geometry(), grid->getGridLayout()->cellRect(1, 1));
    // Eight outer cells less three morphs leave five spacers.
    EXPECT_EQ(grid->getNumSpacers(), 5);
    EXPECT_TRUE(handle->getUndoButton()->isHidden());
}

TEST_F(MixingHandle, ADragOntoAControlIsOneUndoStepThatItsButtonUndoes)
{
    const QPoint centre = handle->pos();
    const QPoint target = grid->getControls()[0]->pos();
    press();
    // Puts the handle's corner exactly on that of control 0, which gives this morph the full
    // weight of 1 and the others less.
    moveBy(target - centre);
    EXPECT_EQ(handle->pos(), target);
    EXPECT_FLOAT_EQ(value(0), 1.0f);
    EXPECT_LT(value(1), 1.0f);
    // Hover previews wait while the drag holds its undo step.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(grid->getControls()[2]->findChild<QFrame*>(), &enter);
    EXPECT_FALSE(grid->getControls()[2]->isPreviewing());
    release();
    // Letting go returns the handle to the centre but keeps the mixed values.
    EXPECT_EQ(handle->pos(), centre);
    EXPECT_FLOAT_EQ(value(0), 1.0f);
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Mixer Drag"));
    EXPECT_FALSE(handle->getUndoButton()->isHidden());

    handle->getUndoButton()->click();
    // Compared exactly, since undo has to bring back the old value and not one computed close to
    // it.
    EXPECT_EQ(value(0), 0.0f);
    EXPECT_EQ(value(1), 0.0f);
    EXPECT_TRUE(handle->getUndoButton()->isHidden());
}

TEST_F(MixingHandle, RepeatedDragsAccumulate)
{
    // This is the way from the handle to the control, not a position. It holds for both drags
    // because each release puts the handle back in the centre.
    const QPoint target = grid->getControls()[1]->pos() - handle->pos();
    for (int drag = 1; drag <= 2; ++drag) {
        press();
        moveBy(target);
        release();
        // Each drag adds to the value found at its press: the first gives 1, the second 1 + 1 = 2.
        EXPECT_FLOAT_EQ(value(1), float(drag));
    }
    EXPECT_EQ(oxUndoStack->count(), 2);
}

TEST_F(MixingHandle, APressWithoutMovingRecordsNothing)
{
    press();
    release();
    EXPECT_EQ(oxUndoStack->count(), 0);
    // A press opens no undo step that would outlast the release; one left open would still accept
    // items here.
    EXPECT_FALSE(oxUndoStack->canPushItems());
}

TEST_F(MixingHandle, StaysWithinTheMixArea)
{
    press();
    // Far more than the 400 by 500 window, so the limit and not the mouse decides where the handle
    // stops.
    moveBy(QPoint(5000, 5000));
    const QRect area = grid->mixArea();
    // The mix area bounds the handle's top-left corner, which is why pos() is compared with the
    // area's corners.
    EXPECT_EQ(handle->pos(), area.bottomRight());
    EXPECT_LE(area.right(), grid->getGridLayout()->contentsRect().right());
    // Measured from the press again, so this single move crosses from one corner to the opposite
    // one within the same drag.
    moveBy(QPoint(-5000, -5000));
    EXPECT_EQ(handle->pos(), area.topLeft());
    release();
}

} // namespace

#include "oxezpropertiespage_test.moc"
