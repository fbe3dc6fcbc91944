// The render editor's Filters, Color and Levels pages acting on the active
// layer.
#include "editordialogtest.h"
#include "luedittexturedlg.h"
#include "lufilterlistview.h"
#include "luhistogramgraphwgt.h"
#include "luimagefilterconvolveranged.h"
#include "luimagelayer.h"
#include "oxfloatslider.h"
#include "oxq3popupmenu.h"
#include "oxtesthelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>

using oxtest::EditorDialogTest;

namespace {

// The texts come out in the order of `labels`, so a caller that keeps the list can read the same
// widgets again after a change.
QStringList texts(const QList<QLabel*>& labels)
{
    QStringList result;
    for (const QLabel* label : labels)
        result << label->text();
    return result;
}

// A horizontal ramp from black to white.
QImage greyRamp()
{
    // One column for each 8-bit level, 20 pixels high: column x holds grey x, so a histogram of
    // the picture has 20 pixels in each of 256 bins.
    QImage image(256, 20, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 20; ++y)
            image.setPixel(x, y, qRgb(x, x, x));
    return image;
}

} // namespace

// Layer 0 is the Primary and layer 1 the Secondary. Filters are addressed by their row in the
// list, counted from 0: row 0 is Blur and row 2 is Sharpen.
class EditorAdjust : public EditorDialogTest {
protected:
    static LuFilterListView* filterList(LuEditTextureDlg* editor) { return editor->findChild<LuFilterListView*>(); }
    static void select(LuEditTextureDlg* editor, int row)
    {
        LuFilterListView* list = filterList(editor);
        // Making the item current goes through the list widget, so the editor has to react through
        // its own connections instead of being told directly.
        list->setCurrentItem(list->itemAtPosition(row));
    }
    // The first tab widget found in the editor holds the adjustment pages, with Levels at index 3.
    // Without a tab widget `value(0)` gives a null pointer.
    static QTabWidget* adjustTabs(LuEditTextureDlg* editor) { return editor->findChildren<QTabWidget*>().value(0); }
};

TEST_F(EditorAdjust, theFilterListShowsTheSevenFiltersIndented)
{
    LuEditTextureDlg* editor = newEditor();
    LuFilterListView* list = filterList(editor);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width(), 150);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    // The two leading spaces are part of the item texts, so a comparison with a row's text
    // elsewhere needs them too. The order matters as well, because the other tests pick filters by
    // row number.
    EXPECT_EQ(rows, QStringList({QStringLiteral("  Blur"), QStringLiteral("  Soften"), QStringLiteral("  Sharpen"),
                                 QStringLiteral("  Edge Detect"), QStringLiteral("  Emboss"), QStringLiteral("  Convert To Gray"),
                                 QStringLiteral("  Invert Colors")}));
    EXPECT_NE(editor->findChild<QWidget*>(QStringLiteral("luEffectsWidget")), nullptr);
}

TEST_F(EditorAdjust, selectingAFilterGivesItToTheActiveLayerWithItsOptions)
{
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    // A single white pixel on black gives the filter some contrast to work on.
    picture.setPixel(5, 5, qRgb(255, 255, 255));
    LuEditTextureDlg* editor = newEditor();
    editor->setActiveLayerImage(&picture, -1);
    adjustTabs(editor)->setCurrentIndex(2);
    select(editor, 2);
    // Pointers are compared here: the layer must hold the very filter object the editor returns
    // for row 2, not an equal one.
    EXPECT_EQ(editor->layer(0)->getFilter(), editor->getActiveFilterByPos(2));
    EXPECT_EQ(editor->layer(0)->getFilterPos(), 2);
    EXPECT_NE(editor->findChild<QWidget*>(QStringLiteral("SharpenOptsWgt")), nullptr);

    // Clearing the selection removes the options and composes nothing.
    const QImage shown = *editor->getResultImage();
    filterList(editor)->clearSelection();
    // `findChild` also finds hidden widgets, so a null result means the options widget has left
    // the editor and is not just hidden.
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("SharpenOptsWgt")), nullptr);
    EXPECT_EQ(editor->layer(0)->getFilter(), nullptr);
    EXPECT_EQ(editor->layer(0)->getFilterPos(), -1);
    EXPECT_GT(editor->layer(0)->getChangeCount(), 0) << "not processed again";
    // `shown` is a QImage value taken before the selection was cleared. Keeping the pointer
    // instead would compare the result with itself.
    EXPECT_EQ(*editor->getResultImage(), shown);
}

TEST_F(EditorAdjust, eachLayerKeepsItsOwnFilterRowAndParameters)
{
    LuEditTextureDlg* editor = newEditor();
    select(editor, 2);
    // From here the Secondary is the active layer, so the list has to follow it and drop the
    // Sharpen row that belongs to the Primary.
    editor->blend1Changed();
    EXPECT_TRUE(filterList(editor)->selectedItems().isEmpty()) << "the Secondary has no filter";
    select(editor, 0);
    ASSERT_EQ(editor->layer(1)->getFilterPos(), 0);
    // `getActiveFilterByPos` answers for the active layer, so this pointer must be fetched before
    // `blend0Changed` makes the Primary active again.
    auto* secondaryBlur = qobject_cast<LuImageFilterConvolveRanged*>(editor->getActiveFilterByPos(0));
    editor->blend0Changed();
    ASSERT_EQ(filterList(editor)->selectedItems().size(), 1);
    EXPECT_EQ(filterList(editor)->selectedItems()[0]->text(0), QStringLiteral("  Sharpen"));
    EXPECT_EQ(editor->layer(0)->getFilterPos(), 2);

    select(editor, 0);
    auto* primaryBlur = qobject_cast<LuImageFilterConvolveRanged*>(editor->getActiveFilterByPos(0));
    // The same row gives a different object for each layer; a shared one would let a change on one
    // layer leak into the other.
    ASSERT_NE(primaryBlur, secondaryBlur);
    ASSERT_NE(primaryBlur->getStrengthSlider(), nullptr);
    // The strength is read before the Primary's Blur is changed, so the last check holds whatever
    // the default strength is.
    const float secondaryStrength = secondaryBlur->getStrength();
    // The custom setting is chosen before the slider value is sent, and the strength is then
    // expected to be that value, 0.3.
    primaryBlur->radioChanged(LuImageFilterConvolveRanged::Custom);
    primaryBlur->sliderChanged(0.3f);
    EXPECT_FLOAT_EQ(primaryBlur->getStrength(), 0.3f);
    EXPECT_FLOAT_EQ(secondaryBlur->getStrength(), secondaryStrength);
}

TEST_F(EditorAdjust, switchingTheColourSpaceResetsTheFactorsAndRelabels)
{
    LuEditTextureDlg* editor = newEditor();
    QWidget* page = editor->findChild<QWidget*>(QStringLiteral("luColorWidget"));
    ASSERT_NE(page, nullptr);
    // The label pointers are fetched once and read again after each switch, so the page has to
    // change the texts of the existing labels and may not replace the widgets.
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    EXPECT_EQ(texts(labels), QStringList({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")}));
    const QList<OxFloatSlider*> sliders = page->findChildren<OxFloatSlider*>();
    ASSERT_EQ(sliders.size(), 3);
    // Emitting the slider's signal runs the connected slots with the given factor, as a user's
    // move would.
    emit sliders[0]->valueChanged(0.5f);
    emit sliders[1]->valueChanged(2.0f);
    EXPECT_FLOAT_EQ(editor->layer(0)->getColorValue(1), 2.0f);
    radio(editor, QStringLiteral("RGB"))->click();
    EXPECT_FLOAT_EQ(editor->layer(0)->getColorValue(0), 0.5f) << "the same space keeps the factors";
    radio(editor, QStringLiteral("HSV"))->click();
    EXPECT_EQ(editor->layer(0)->getColorType(), 1);
    EXPECT_EQ(texts(labels), QStringList({QStringLiteral("Hue"), QStringLiteral("Saturation"), QStringLiteral("Value")}));
    // Factors 0 and 1 were 0.5 and 2.0 before the switch; both the layer and the sliders have to
    // be back at the neutral 1.0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(editor->layer(0)->getColorValue(i), 1.0f) << i;
        EXPECT_FLOAT_EQ(sliders[i]->getValue(), 1.0f) << i;
    }
    // The space is HSV at this point, so the fallback of 5 to type 0 shows as a real change, in
    // the type and in the first label.
    editor->slotColorTypeChanged(5);
    EXPECT_EQ(editor->layer(0)->getColorType(), 0) << "other values count as RGB";
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Red"));
}

TEST_F(EditorAdjust, aNewLevelTypeResetsTheSlidersAndTheSameKeepsThem)
{
    QImage picture = greyRamp();
    LuEditTextureDlg* editor = newEditor();
    editor->setActiveLayerImage(&picture, -1);
    QWidget* page = editor->findChild<QWidget*>(QStringLiteral("luLevelsWidget"));
    ASSERT_NE(page, nullptr);
    const QList<OxFloatSlider*> sliders = page->findChildren<OxFloatSlider*>();
    ASSERT_EQ(sliders.size(), 3);
    emit sliders[0]->valueChanged(0.2f);
    EXPECT_FLOAT_EQ(editor->layer(0)->getLevelMin(), 0.2f);
    QPushButton* typeButton = nullptr;
    // The type button is recognised by its menu, so other push buttons on the page do not matter.
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->menu())
            typeButton = button;
    ASSERT_NE(typeButton, nullptr);
    EXPECT_EQ(typeButton->text(), QStringLiteral("Value"));
    QStringList entries;
    // Each entry becomes "text=number" and each separator "-", which pins order, grouping and type
    // numbers in one string. The numbers are the level types the layer stores.
    for (QAction* action : typeButton->menu()->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt()));
    EXPECT_EQ(entries.join(QLatin1Char(',')),
              QStringLiteral("Value=8,-,Red=1,Green=2,Blue=3,-,RGB Average=0,RGB Low=4,RGB High=5,-,Saturation=7"));

    typeButton->menu()->actions()[0]->trigger();
    EXPECT_FLOAT_EQ(editor->layer(0)->getLevelMin(), 0.2f) << "the same type keeps the settings";
    // Separators count as actions: index 0 is Value, 1 a separator and 2 is Red, whose type is 1.
    typeButton->menu()->actions()[2]->trigger();
    EXPECT_EQ(editor->layer(0)->getLevelType(), 1);
    EXPECT_EQ(typeButton->text(), QStringLiteral("Red"));
    EXPECT_FLOAT_EQ(editor->layer(0)->getLevelMin(), 0.0f);
    EXPECT_FLOAT_EQ(sliders[0]->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(sliders[1]->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(sliders[2]->getValue(), 1.0f);

    // The Levels page's reset rebuilds with the default type.
    adjustTabs(editor)->setCurrentIndex(3);
    // The reset starts from type 1, Red, so the return to 8 is a visible change. The Levels tab is
    // made current first, since the reset is meant for that page.
    editor->resetTabValues();
    EXPECT_EQ(editor->layer(0)->getLevelType(), 8);
    EXPECT_EQ(typeButton->text(), QStringLiteral("Value"));
}

TEST_F(EditorAdjust, theLevelsGraphShowsARampAtBothEndsAndNoImageWithout)
{
    LuEditTextureDlg* editor = newEditor();
    editor->show();
    // The graph's size and its grabbed picture mean something once the window is laid out, hence
    // the wait and `settle()` before either is used.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    adjustTabs(editor)->setCurrentIndex(3);
    settle();
    auto* graph = editor->findChild<LuHistogramGraphWgt*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->size(), QSize(258, 80));
    const QImage empty = graph->grab().toImage();
    oxtest::saveArtefact(editor->grab().toImage(), QStringLiteral("render-editor-levels-empty.png"));
    // Counting dark pixels shows that something is written on the graph without depending on the
    // font or the exact place of the text.
    int dark = 0;
    for (int x = 0; x < empty.width(); ++x)
        for (int y = 0; y < empty.height(); ++y)
            dark += qGray(empty.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the text \"No Image\"";

    QImage ramp = greyRamp();
    editor->setActiveLayerImage(&ramp, -1);
    settle();
    const QImage drawn = graph->grab().toImage();
    oxtest::saveArtefact(editor->grab().toImage(), QStringLiteral("render-editor-levels-ramp.png"));
    // The probe looks at one pixel ten rows above the bottom edge. As the ramp fills its bins
    // equally, a bar must reach that row near both ends, at x = 4 and at x = 253 of 258.
    const auto barAt = [&drawn](int x) { return qGray(drawn.pixel(x, drawn.height() - 10)) < 100; };
    EXPECT_TRUE(barAt(4)) << "near the left end";
    EXPECT_TRUE(barAt(drawn.width() - 5)) << "near the right end";
}
