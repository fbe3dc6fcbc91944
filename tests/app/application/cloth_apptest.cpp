// Garments in the cloth pane as a user meets them: three layered garments
// opened with File > Open listed in their layer order on the Garment tab, a
// style chosen there switching the shape in the viewport and undone from the
// Edit menu; a panel picked on the Panel tab and its weight dragged, undone
// from the Edit menu. Two sheets over a ball draped from the pane's Drape
// button and frozen into props from its options menu, kept through Save As
// and Open, or cancelled from the status bar with the sheets left flat; a
// wind node added from the Physics tab, drawn as a fan and picked in the
// viewport.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxmaterial.h"
#include "oxmodifier.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVector>

namespace {

// Opens garments, shows a tab of the cloth pane and works its buttons, lists and combo boxes with
// simulated mouse and keys. Results are read from the scene, from the pane's own widgets and from
// pictures of the viewport, which viewportPicture takes once a given condition holds. Widgets are
// found by object name, so renaming one in the pane breaks the lookup here.
class ClothInTheWindow : public oxtest::ApplicationTest {
protected:
    // Opens the three garments and shows the cloth pane's tab `tab`.
    QWidget* openGarments(const QString& tab)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/data/cloth/layeredgarments.kys"));
        triggerMenu(QStringLiteral("File/Open..."));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        // Framing comes before any picture or click, as it changes the view that both depend on.
        viewport()->frameCamera();
        return showClothPaneTab(tab);
    }
    // Shows the cloth pane with its tab `tab` in front.
    QWidget* showClothPaneTab(const QString& tab)
    {
        QWidget* pane = showPane(QStringLiteral("Dynamic Clothing"));
        if (!pane)
            return nullptr;
        auto* tabs = pane->findChild<QTabWidget*>(QStringLiteral("clothPaneTabWidget"));
        // The tab is found by its caption and clicked on the tab bar. When no tab bears the
        // caption nothing is clicked, and the pane is returned with the tab it had.
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i) == tab)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        settle();
        return pane;
    }
    // Lets the pane's actions affect every cloth item in the scene.
    void affectAllCloth(QWidget* pane)
    {
        auto* affect = pane->findChild<QComboBox*>(QStringLiteral("clothPaneDrapeEffectCombo"));
        affect->setFocus();
        // Steps down with the keyboard to the entry at index 2. The combo must hold at least three
        // entries for the loop to end.
        while (affect->currentIndex() < 2)
            QTest::keyClick(affect, Qt::Key_Down);
        settle();
    }
    // Presses the pane's `button` ("Drape", "Clear") and answers the viewport once `drawn`.
    QImage afterPressing(QWidget* pane, const char* button, const std::function<bool(const QImage&)>& drawn)
    {
        // `button` is the object name, such as "clothPaneDrapeButton", not the caption seen on the
        // button.
        QTest::mouseClick(pane->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        settle();
        return viewportPicture(drawn);
    }
    // `drawn` decides when the viewport is ready. A condition that is always true takes the
    // picture as it now stands; one comparing with an earlier picture waits for a change. Callers
    // test the returned picture again, so that a wait that came to nothing shows as a failure.
    QImage viewportPicture(const std::function<bool(const QImage&)>& drawn)
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, drawn);
        return shown;
    }
    static void clickRow(QTreeWidget* list, QTreeWidgetItem* row)
    {
        // Scrolled first, since the row's rectangle is in viewport coordinates and a row out of
        // sight could not be hit.
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }
    // Docks the Panel tab's list and clicks the one panel row under a garment.
    void clickOnlyPanelOf(QWidget* pane, const QString& garment)
    {
        QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("SelectionSwitchButton")), Qt::LeftButton);
        settle();
        QTreeWidget* panels = nullptr;
        // More than one list may bear this object name; the one on show is the one a user could
        // click.
        for (QTreeWidget* list : pane->findChildren<QTreeWidget*>(QStringLiteral("OptPanelListView")))
            if (list->isVisible())
                panels = list;
        ASSERT_NE(panels, nullptr) << "the docked panel list";
        // Searches the top rows, where the garments are. value(0) gives null when none matches,
        // and the check below stops there.
        QTreeWidgetItem* garmentRow = panels->findItems(garment, Qt::MatchExactly).value(0);
        // With one child there is no doubt which panel is meant; a garment with several fails
        // here. The failure ends this helper alone, so callers ask HasFatalFailure before going
        // on.
        ASSERT_TRUE(garmentRow && garmentRow->childCount() == 1);
        clickRow(panels, garmentRow->child(0));
    }
};

// Labels of the top rows as listed from top to bottom; child rows are left out.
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

    // Row 1 is the Dress by the order just checked. Clicking it must select the node in the scene
    // as well, not just mark the row.
    clickRow(list, list->topLevelItem(1));
    OxNode* dress = oxScene->findNode(QStringLiteral("Dress"));
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(oxScene->getPrimarySelection(), dress);
    settle();
    QComboBox* length = nullptr;
    // Style boxes share one object name, so the visible one is taken as that of the selected
    // garment.
    for (QComboBox* combo : pane->findChildren<QComboBox*>(QStringLiteral("OptGarmentPaneStyleComboBox")))
        if (combo->isVisible())
            length = combo;
    ASSERT_NE(length, nullptr) << "the selected garment's style";
    EXPECT_EQ(length->currentText(), QStringLiteral("Short"));
    screenshot(QStringLiteral("garment-tab"));

    // Taken before the style changes, as the picture that the long shape is compared with.
    const QImage shortDress = viewportPicture([](const QImage&) { return true; });
    length->setFocus();
    QTest::keyClick(length, Qt::Key_Down);
    EXPECT_EQ(length->currentText(), QStringLiteral("Long"));
    // Waits until the viewport no longer equals the short picture, since the redraw may come after
    // the key press has been handled.
    const QImage longDress = viewportPicture([&shortDress](const QImage& shown) { return shown != shortDress; });
    EXPECT_NE(longDress, shortDress) << "the long shape shows";
    screenshot(QStringLiteral("long"));

    // The menu entry carries the name of the step, so finding it also shows that the style switch
    // is the latest step to undo.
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
    // A click toggles the box, so it is clicked only when it is off. The point 8 pixels from the
    // left edge aims at the box itself, not at the middle of the widget, which may be empty.
    if (!allSelectable->isChecked())
        QTest::mouseClick(allSelectable, Qt::LeftButton, {}, QPoint(8, allSelectable->height() / 2));
    ASSERT_TRUE(allSelectable->isChecked());
    // A world position on the coat, turned into a window point under the framed view; it holds for
    // the garments of this scene file.
    click(viewportPoint(OxVec3(2.5f, 1.0f, 0.0f)));
    EXPECT_EQ(oxScene->getPrimarySelection(), coat) << "picked in the viewport";

    clickOnlyPanelOf(pane, QStringLiteral("Coat"));
    // An ASSERT that failed in the helper has not ended this test, and the widgets below would
    // then be read without a chosen panel.
    if (HasFatalFailure())
        return;
    auto* selection = pane->findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"));
    EXPECT_EQ(selection->text(), QStringLiteral("Front"));

    auto* weight = pane->findChild<OxFloatSlider*>(QStringLiteral("OptPanelWeightSlider"));
    auto* weightValue = pane->findChild<QLabel*>(QStringLiteral("OptPanelTabWeightFreeValue"));
    ASSERT_TRUE(weight && weightValue && weight->isVisible());
    const QString before = weightValue->text();
    // Starts on the slider's handle and moves 60 pixels to the right; the second point is a
    // distance, not a place.
    oxtest::dragOn(weight, weight->sliderRect().center(), QPoint(60, 0));
    EXPECT_NE(weightValue->text(), before);
    screenshot(QStringLiteral("dragged"));

    triggerMenu(QStringLiteral("Edit/Undo Panel Properties Change"));
    // The label must show exactly its former text, so the undo has to reach the pane as well as
    // the panel.
    EXPECT_EQ(weightValue->text(), before);
}

// Adds what a drape needs to the cloth fixture: a scene with two sheets over a ball, with the
// pane's actions set to affect every cloth item, and a way to pick from the pane's options menu.
class DrapeInTheWindow : public ClothInTheWindow {
protected:
    QWidget* openSheets()
    {
        OxQuestions::reset();
        OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/data/cloth/sheetsoverball.kys"));
        triggerMenu(QStringLiteral("File/Open..."));
        viewport()->frameCamera();
        QWidget* pane = showPane(QStringLiteral("Dynamic Clothing"));
        if (!pane)
            return nullptr;
        // The sheets are not selected one by one, so the Drape button has to be told to take in
        // both.
        affectAllCloth(pane);
        return pane;
    }
    // Triggers the entry `text` of the pane's options menu, as a pick in its dock's options button does.
    void chooseOption(QWidget* pane, const QString& text)
    {
        // What showPane gives is the dock's own widget, the scroller around the pane.
        auto* dock = qobject_cast<QDockWidget*>(pane->parentWidget());
        auto* button = dock ? dock->findChild<QToolButton*>(QStringLiteral("PaneOptionsButton")) : nullptr;
        ASSERT_TRUE(button && button->menu());
        // The menu is never popped up here, so the signal is sent by hand; entries filled in or
        // updated just before showing are then ready when the actions are read.
        emit button->menu()->aboutToShow();
        for (QAction* action : button->menu()->actions())
            if (action->text() == text) {
                action->trigger();
                settle();
                // Leaves before the FAIL below, which is reached only when no entry has this text.
                return;
            }
        FAIL() << "no option " << text.toStdString();
    }
};

TEST_F(DrapeInTheWindow, drapedSheetsHangOverTheBallAndFreezeIntoPropsKeptThroughSaving)
{
    QWidget* pane = openSheets();
    ASSERT_NE(pane, nullptr);
    const QImage flat = viewportPicture([](const QImage&) { return true; });
    screenshot(QStringLiteral("flat"));
    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("clothPaneDrapeButton")), Qt::LeftButton);
    settle();
    const QImage draped = viewportPicture([&flat](const QImage& shown) { return shown != flat; });
    EXPECT_NE(draped, flat) << "the sheets hang over the ball";
    screenshot(QStringLiteral("draped"));

    // FAIL and ASSERT inside chooseOption end that method alone; the wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(chooseOption(pane, QStringLiteral("Freeze Simulation")));
    OxTestFolder folder;
    const QString saved = folder.filePath(QStringLiteral("frozen.kys"));
    // One file name is queued for each menu call, the same path both times, so the scene that was
    // saved is the one opened again.
    OxQuestions::queueFile(saved);
    triggerMenu(QStringLiteral("File/Save As/Scene..."));
    OxQuestions::queueFile(saved);
    triggerMenu(QStringLiteral("File/Open..."));
    // Looked up by label after the file is opened, since the nodes of the earlier scene no longer
    // count.
    for (const QString& label : {QStringLiteral("Shirt"), QStringLiteral("Skirt")}) {
        OxNode* prop = oxScene->findNodeByLabel(label);
        ASSERT_NE(prop, nullptr) << label.toStdString();
        // Freezing has to turn the sheet into an ordinary prop whose draped shape is kept in a
        // ClothMorph modifier; both must have come through the file.
        EXPECT_FALSE(prop->inherits("OCO")) << label.toStdString();
        ASSERT_NE(prop->getObject(), nullptr);
        EXPECT_NE(prop->getObject()->findModifier(QStringLiteral("ClothMorph")), nullptr) << label.toStdString();
    }
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// The vertices the node shows, x, y and z in turn.
QVector<float> shownVertices(OxNode* node)
{
    QVector<float> values;
    // A missing node, object or mesh gives an empty list instead of a crash. Otherwise there are
    // three values per vertex, 300 for 100 vertices.
    const OxVertexMesh* mesh = node && node->getObject() ? node->getObject()->getCachedGeom(*node) : nullptr;
    for (int v = 0; mesh && v < mesh->getNumVertices(); ++v)
        values << mesh->getVertex(v).x << mesh->getVertex(v).y << mesh->getVertex(v).z;
    return values;
}

TEST_F(DrapeInTheWindow, aDrapeCancelledFromTheStatusBarLeavesTheSheetsAsTheyWere)
{
    QWidget* pane = openSheets();
    ASSERT_NE(pane, nullptr);
    const QImage flat = viewportPicture([](const QImage&) { return true; });
    // Two lists in step: the shape at a place in `before` belongs to the sheet at the same place
    // in `sheets`.
    QList<OxNode*> sheets;
    QList<QVector<float>> before;
    for (const QString& label : {QStringLiteral("Shirt"), QStringLiteral("Skirt")}) {
        sheets << oxScene->findNodeByLabel(label);
        ASSERT_NE(sheets.last(), nullptr) << label.toStdString();
        before << shownVertices(sheets.last());
    }
    bool clicked = false;
    // Connected before Drape is pressed, because the signal comes during the drape, while the
    // mouse click below is still being handled.
    const QMetaObject::Connection pressing = QObject::connect(oxApp, &OxApp::progressStarted, window, [this, &clicked] {
        clicked = true;
        // Pressed as a user does, once the drape lets the window's events through.
        QTimer::singleShot(0, window,
                           [this] { QTest::mouseClick(window->findChild<OxProgressWgt*>()->getCancelButton(), Qt::LeftButton); });
    });
    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("clothPaneDrapeButton")), Qt::LeftButton);
    settle();
    // The lambda refers to the local `clicked`, so the connection has to go before the test
    // returns.
    QObject::disconnect(pressing);
    EXPECT_TRUE(clicked);
    // Cancelling must also end the progress display, or the window would go on looking busy.
    EXPECT_FALSE(oxApp->progressIsActive());
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Drape cancelled"));
    for (int i = 0; i < sheets.size(); ++i)
        EXPECT_EQ(shownVertices(sheets.at(i)), before.at(i)) << sheets.at(i)->getLabel().toStdString();
    EXPECT_EQ(viewportPicture([&flat](const QImage& shown) { return shown == flat; }), flat) << "the sheets are flat";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("cancelled"));
}

// The drape shows a panel's fabric. In the stand-in engine a weight alone
// drapes alike: every vertex's mass scales with it and cancels under
// gravity and the ball's contact. A panel let out (Shrink X) drapes wider.
TEST_F(DrapeInTheWindow, aPanelLetOutOnThePanelTabDrapesOtherwiseAndItsUndoDrapesAsBefore)
{
    QWidget* pane = openSheets();
    ASSERT_NE(pane, nullptr);
    const QImage flat = viewportPicture([](const QImage&) { return true; });
    const QImage plain = afterPressing(pane, "clothPaneDrapeButton", [&flat](const QImage& shown) { return shown != flat; });
    ASSERT_NE(plain, flat) << "the sheets hang over the ball";
    // Back to the flat sheets, so that the second drape starts from the same shape as the first
    // and the panel's change is the one difference.
    afterPressing(pane, "clothPaneClearButton", [&flat](const QImage& shown) { return shown == flat; });

    showClothPaneTab(QStringLiteral("Panel"));
    clickOnlyPanelOf(pane, QStringLiteral("Shirt"));
    if (HasFatalFailure())
        return;
    auto* shrink = pane->findChild<OxFloatSlider*>(QStringLiteral("OptPanelShrinkXSlider"));
    ASSERT_TRUE(shrink && shrink->isVisible());
    const float unshrunk = shrink->getValue();
    // Drags 60 pixels to the left, towards less shrinking, which lets the panel out.
    oxtest::dragOn(shrink, shrink->sliderRect().center(), QPoint(-60, 0));
    EXPECT_LT(shrink->getValue(), unshrunk);
    // Compared with the first drape rather than with the flat sheets, which any drape would differ
    // from.
    const QImage letOut = afterPressing(pane, "clothPaneDrapeButton", [&plain](const QImage& shown) { return shown != plain; });
    EXPECT_NE(letOut, plain) << "the let-out shirt drapes otherwise";
    screenshot(QStringLiteral("let-out"));

    afterPressing(pane, "clothPaneClearButton", [&flat](const QImage& shown) { return shown == flat; });
    // Undone while the sheets are flat, so the last drape again starts from where the first one
    // did.
    triggerMenu(QStringLiteral("Edit/Undo Panel Properties Change"));
    EXPECT_EQ(shrink->getValue(), unshrunk);
    // Waits for a picture equal to the first drape, pixel for pixel. This relies on the drape
    // giving the same result for the same input, with no randomness in it.
    const QImage again = afterPressing(pane, "clothPaneDrapeButton", [&plain](const QImage& shown) { return shown == plain; });
    EXPECT_EQ(again, plain) << "the undone edit drapes as before";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

TEST_F(DrapeInTheWindow, aWindDirectionAddedOnThePhysicsTabShowsAsAFanAndIsPicked)
{
    // No scene is opened here: the wind node is added to the scene the fixture starts with, under
    // its starting view.
    QWidget* pane = showClothPaneTab(QStringLiteral("Physics"));
    ASSERT_NE(pane, nullptr);
    const QImage before = viewportPicture([](const QImage&) { return true; });
    // The button brings up a message about the new node, so the answer is queued before the click.
    OxQuestions::queueButton(QMessageBox::Ok);
    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("OptPhysicsTabAddWindNodeBtn")), Qt::LeftButton);
    settle();
    OxNode* wind = oxScene->findNodeByLabel(QStringLiteral("Wind"));
    ASSERT_NE(wind, nullptr);
    // One matching question means one node was reported; the label in the text is the one the node
    // was just found by.
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Added Wind Direction: Wind direction \"Wind\" added.")).size(),
              1);
    const QImage withFan = viewportPicture([&before](const QImage& shown) { return shown != before; });
    EXPECT_NE(withFan, before) << "the grey fan shows";
    screenshot(QStringLiteral("fan"));
    // The hub of the new fan stands at (0, 12, 0); clicking there has to pick the wind node
    // through its drawn shape.
    click(viewportPoint(OxVec3(0, 12, 0)));
    EXPECT_EQ(oxScene->getPrimarySelection(), wind) << "picked on its hub";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
