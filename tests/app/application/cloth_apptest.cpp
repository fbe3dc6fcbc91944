// Garments in the cloth pane as a user meets them: three layered garments
// opened with File > Open listed in their layer order on the Garment tab, a
// style chosen there switching the shape in the viewport and undone from the
// Edit menu; a panel picked on the Panel tab and its weight dragged, undone
// from the Edit menu.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxfloatslider.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class ClothInTheWindow : public oxtest::ApplicationTest {
protected:
    // Opens the three garments and shows the cloth pane's tab `tab`.
    QWidget* openGarments(const QString& tab)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/data/cloth/layeredgarments.kys"));
        triggerMenu(QStringLiteral("File/Open..."));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        viewport()->frameCamera();
        QWidget* pane = showPane(QStringLiteral("Dynamic Clothing"));
        if (!pane)
            return nullptr;
        auto* tabs = pane->findChild<QTabWidget*>(QStringLiteral("clothPaneTabWidget"));
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i) == tab)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        settle();
        return pane;
    }
    QImage viewportPicture(const std::function<bool(const QImage&)>& drawn)
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, drawn);
        return shown;
    }
    static void clickRow(QTreeWidget* list, QTreeWidgetItem* row)
    {
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }
};

QStringList rowLabels(const QTreeWidget* list)
{
    QStringList labels;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        labels << list->topLevelItem(i)->text(0);
    return labels;
}

TEST_F(ClothInTheWindow, layeredGarmentsListInLayerOrderAndAStyleSwitchesTheShape)
{
    QWidget* pane = openGarments(QStringLiteral("Garment"));
    ASSERT_NE(pane, nullptr);
    auto* list = pane->findChild<QTreeWidget*>(QStringLiteral("OptLayeringWidgetLayerList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowLabels(list), QStringList({"Coat", "Dress", "Shirt"})) << "top layers first";

    clickRow(list, list->topLevelItem(1));
    OxNode* dress = oxScene->findNode(QStringLiteral("Dress"));
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(oxScene->getPrimarySelection(), dress);
    settle();
    QComboBox* length = nullptr;
    for (QComboBox* combo : pane->findChildren<QComboBox*>(QStringLiteral("OptGarmentPaneStyleComboBox")))
        if (combo->isVisible())
            length = combo;
    ASSERT_NE(length, nullptr) << "the selected garment's style";
    EXPECT_EQ(length->currentText(), QStringLiteral("Short"));
    screenshot(QStringLiteral("garment-tab"));

    const QImage shortDress = viewportPicture([](const QImage&) { return true; });
    length->setFocus();
    QTest::keyClick(length, Qt::Key_Down);
    EXPECT_EQ(length->currentText(), QStringLiteral("Long"));
    const QImage longDress = viewportPicture([&shortDress](const QImage& shown) { return shown != shortDress; });
    EXPECT_NE(longDress, shortDress) << "the long shape shows";
    screenshot(QStringLiteral("long"));

    triggerMenu(QStringLiteral("Edit/Undo Style Switch"));
    EXPECT_EQ(length->currentText(), QStringLiteral("Short"));
    const QImage undone = viewportPicture([&longDress](const QImage& shown) { return shown != longDress; });
    EXPECT_NE(undone, longDress) << "the short shape shows again";
}

TEST_F(ClothInTheWindow, aPanelsWeightDraggedOnThePanelTabIsUndoneFromTheEditMenu)
{
    QWidget* pane = openGarments(QStringLiteral("Panel"));
    ASSERT_NE(pane, nullptr);
    OxNode* coat = oxScene->findNode(QStringLiteral("Coat"));
    ASSERT_NE(coat, nullptr);
    // Garments are picked in the viewport once the pane lets them.
    auto* allSelectable = pane->findChild<QAbstractButton*>(QStringLiteral("clothPaneAllSelectableCheckBox"));
    ASSERT_NE(allSelectable, nullptr);
    if (!allSelectable->isChecked())
        QTest::mouseClick(allSelectable, Qt::LeftButton, {}, QPoint(8, allSelectable->height() / 2));
    ASSERT_TRUE(allSelectable->isChecked());
    click(viewportPoint(OxVec3(2.5f, 1.0f, 0.0f)));
    EXPECT_EQ(oxScene->getPrimarySelection(), coat) << "picked in the viewport";

    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("SelectionSwitchButton")), Qt::LeftButton);
    settle();
    QTreeWidget* panels = nullptr;
    for (QTreeWidget* list : pane->findChildren<QTreeWidget*>(QStringLiteral("OptPanelListView")))
        if (list->isVisible())
            panels = list;
    ASSERT_NE(panels, nullptr) << "the docked panel list";
    QTreeWidgetItem* coatRow = panels->findItems(QStringLiteral("Coat"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(coatRow && coatRow->childCount() == 1);
    clickRow(panels, coatRow->child(0));
    auto* selection = pane->findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"));
    EXPECT_EQ(selection->text(), QStringLiteral("Front"));

    auto* weight = pane->findChild<OxFloatSlider*>(QStringLiteral("OptPanelWeightSlider"));
    auto* weightValue = pane->findChild<QLabel*>(QStringLiteral("OptPanelTabWeightFreeValue"));
    ASSERT_TRUE(weight && weightValue && weight->isVisible());
    const QString before = weightValue->text();
    oxtest::dragOn(weight, weight->sliderRect().center(), QPoint(60, 0));
    EXPECT_NE(weightValue->text(), before);
    screenshot(QStringLiteral("dragged"));

    triggerMenu(QStringLiteral("Edit/Undo Panel Properties Change"));
    EXPECT_EQ(weightValue->text(), before);
}

} // namespace
